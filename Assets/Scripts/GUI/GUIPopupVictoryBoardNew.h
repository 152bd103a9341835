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

class GUILeaderboardLeagueHeader;
class GUIRewardValue;
class GUIVictoryLeaderboard;
class ProfileLeaderboard;

// The usual victory popup: the bank counters, the level's reward, the league standings (or the
// character), and a next button or the offer to multiply the reward by an ad or the skip price.
// A claim reports to the victory sequence, plays the counting and then lets the sequence go on.
class GUIPopupVictoryBoardNew : public GUIAbstractPopup<GUIPopupVictoryBoardNew>, public IPopupVictory {
public:
    using CostValue = Quorvik::Engine::CostValue;

    static constexpr const char* Sender = "GUIPopupVictoryBoardNew";

    GUIPopupVictoryBoardNew() = default;
    // A copy keeps the scene data; the victory, its callbacks, timers and subscriptions start over.
    GUIPopupVictoryBoardNew(const GUIPopupVictoryBoardNew& other);
    GUIPopupVictoryBoardNew& operator=(const GUIPopupVictoryBoardNew&) = delete;
    ~GUIPopupVictoryBoardNew() override;

    Vantor::Ref<GUIMoney> guiBankCoins;
    Vantor::Ref<GUIMoney> guiBankTickets;
    Vantor::Ref<Vantor::RectTransform> contentLeaderboard;
    Vantor::Ref<Vantor::RectTransform> contentCharacter;
    Vantor::Ref<Vantor::RectTransform> rootButtonReward;
    Vantor::Ref<Vantor::RectTransform> rootButtonNext;
    Vantor::Ref<GUIRewardValue> guiRewardValue;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonNext;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonAds;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonSkip;
    Vantor::Ref<Quorvik::Engine::AbstractAnimation> buttonSkipAnimation;
    // The player-profile feature button, shown only while that feature is open and available.
    Vantor::Ref<Vantor::RectTransform> featureProfileButton;
    Vantor::Ref<GUILeaderboardLeagueHeader> leaderboardHeader;
    Vantor::Ref<GUIVictoryLeaderboard> leaderboard;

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
    void SetupProfile();
    void RefreshAdsButton();

    void FireSequence(bool multiplied);
    void SequenceDelay(float delay, bool enable, Action callback);
    void SequenceMultiply(GUIRewardValue* reward, bool multiplied, Action callback);
    void SequenceReward(GUIRewardValue* reward, Action callback);
    void SequenceLeaderboard(GUIRewardValue* reward, Action callback);

    void ButtonNext_OnClick(Vantor::PointerEventData* eventData);
    void ButtonAds_OnClick(Vantor::PointerEventData* eventData);
    void ButtonAds_NonDown(Vantor::PointerEventData* eventData);
    void ButtonSkip_OnClick(Vantor::PointerEventData* eventData);

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    // A one-shot action that clears its slot before calling back with the bank held then.
    Action OneShot(Action GUIPopupVictoryBoardNew::* slot, Callback callback);
    // The buttons go live: subscribed, the offer's or the next button shown, the skip delay started.
    void OpenButtons();
    void Unsubscribe();

    VictoryBank victoryBank;
    Action callbackSequence, callbackReward, callbackPrepare;
    std::shared_ptr<Quorvik::Engine::FireTimer> timerSequenceDelay;
    std::shared_ptr<Quorvik::Engine::FireTimer> timerButtonSkip;
    ProfileLeaderboard* profileLeaderboard = nullptr;
    bool isAdsAllow = false;
    bool inSequence = false;
    Vantor::EventHandle handleNext, handleAds, handleAdsNon, handleSkip;
    Vantor::EventHandle handleBank, handleRewardReady, handleRewardWaste, handleInterReady, handleInterWaste;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
