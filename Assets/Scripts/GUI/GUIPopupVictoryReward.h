#pragma once

#include <memory>

#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/IPopupVictory.h"
#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class GUIRewardValue;

// The reward part the victory popups share: the bank counters, the level's reward, a next button
// or the offer to multiply the reward by an ad or the skip price, and the claim sequence that
// reports to the victory sequence and plays the counting. T is the concrete popup.
template <class T>
class GUIPopupVictoryReward : public GUIAbstractPopup<T>, public IPopupVictory {
public:
    using Action = GUIAbstractView::Action;
    using CostValue = Quorvik::Engine::CostValue;
    using Event = Quorvik::Engine::GUIBehaviour::Event;

    GUIPopupVictoryReward() = default;
    // A copy keeps the scene data; the victory, its callbacks, timers and subscriptions start over.
    GUIPopupVictoryReward(const GUIPopupVictoryReward& other);
    GUIPopupVictoryReward& operator=(const GUIPopupVictoryReward&) = delete;
    ~GUIPopupVictoryReward() override;

    Vantor::Ref<::GUIMoney> guiBankCoins;
    Vantor::Ref<::GUIMoney> guiBankTickets;
    Vantor::Ref<Vantor::RectTransform> rootButtonReward;
    Vantor::Ref<Vantor::RectTransform> rootButtonNext;
    Vantor::Ref<GUIRewardValue> guiRewardValue;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonNext;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonAds;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonSkip;
    Vantor::Ref<Quorvik::Engine::AbstractAnimation> buttonSkipAnimation;

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;

    void Prepare(const VictoryBank& bank) override;
    void WaitPrepare(Callback callback) override;
    void WaitSequence(Callback callback) override;
    void OnReadyReward(Callback callback) override;

    const VictoryBank& Bank() const { return victoryBank; }
    bool IsAdsAllow() const { return isAdsAllow; }
    bool InSequence() const { return inSequence; }

    void UpdateGuiBankValues(const CostValue& money, bool immediately, Action callback);
    void RefreshAdsButton();

    void FireSequence(bool multiplied);
    void SequenceDelay(float delay, bool enable, Action callback);
    void SequenceMultiply(GUIRewardValue* reward, bool multiplied, Action callback);
    void SequenceReward(GUIRewardValue* reward, Action callback);
    // The league's update after the fly-ins; none by default.
    virtual void SequenceLeaderboard(GUIRewardValue* reward, Action callback);

    // The multiply button when the offer is on, else the next button; the skip delay with the offer.
    void ActivateActionButtons();

    void ButtonNext_OnClick(Vantor::PointerEventData* eventData);
    void ButtonAds_OnClick(Vantor::PointerEventData* eventData);
    void ButtonAds_NonDown(Vantor::PointerEventData* eventData);
    void ButtonSkip_OnClick(Vantor::PointerEventData* eventData);

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

    // The popup's own parts of the show: before the subscriptions, and once the opening delay is
    // decided, before the base's show.
    virtual void ShowContent() {}
    virtual void ShowStarted() {}
    // Whether the end of the show brings the action buttons.
    virtual bool ButtonsAtShowEnd() const { return true; }

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

private:
    // A one-shot action that clears its slot before calling back with the bank held then.
    Action OneShot(Action GUIPopupVictoryReward::* slot, Callback callback);
    // The buttons go live: subscribed and, unless the popup brings them later, activated.
    void OpenButtons();
    void Unsubscribe();

    VictoryBank victoryBank;
    Action callbackSequence, callbackReward, callbackPrepare;
    std::shared_ptr<Quorvik::Engine::FireTimer> timerSequenceDelay;
    std::shared_ptr<Quorvik::Engine::FireTimer> timerButtonSkip;
    bool isAdsAllow = false;
    bool inSequence = false;
    Vantor::EventHandle handleNext, handleAds, handleAdsNon, handleSkip;
    Vantor::EventHandle handleBank, handleRewardReady, handleRewardWaste, handleInterReady, handleInterWaste;
};
