#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIButtonAdRevive.h"
#include "Assets/Scripts/GUI/GUILoseScreenOffer.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class GUIProfileLayer;
class ProfileLevel;

// What the six defeat popups share, apart from the type they register by.
class GUIPopupDefeatCore {
public:
    using Action = std::function<void()>;
    using ReviveConfig = MigrateSetting::LoseScreenReviveConfigJson;

    static constexpr float ONE_SECOND = 1.0f;

    Vantor::Ref<Quorvik::Engine::GUIText> textCostBuy;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonRetry;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonBuy;
    Vantor::Ref<GUIButtonAdRevive> buttonAds;
    Vantor::Ref<Vantor::RectTransform> contentButtonBuy;
    Vantor::Ref<Quorvik::Engine::AbstractAnimation> animationButtonRetry;
    Vantor::Ref<Vantor::RectTransform> hudTopupButtons;
    Vantor::Ref<GUILoseScreenOffer> loseScreenOffer;
    Vantor::Ref<Quorvik::Engine::GUIText> textButtonRetry;
    Vantor::Ref<::GUIMoney> coinsCounter;

    GUIPopupDefeatCore() = default;
    // A copy keeps the scene data; timers, countdown and subscriptions start over.
    GUIPopupDefeatCore(const GUIPopupDefeatCore& other);
    GUIPopupDefeatCore& operator=(const GUIPopupDefeatCore&) = delete;
    virtual ~GUIPopupDefeatCore();

    virtual Quorvik::Engine::GUIText* TextCostBuy() const { return textCostBuy.get(); }
    virtual Quorvik::Engine::GUIButton* ButtonBuy() const { return buttonBuy.get(); }
    virtual GUIButtonAdRevive* ButtonAds() const { return buttonAds.get(); }
    virtual bool RetryImmediately() const { return retryImmediately; }
    virtual void RetryImmediately(bool value) { retryImmediately = value; }

    virtual std::string AnalyticsDefeatReason() const = 0;
    virtual std::string AnalyticsSpendEvent() const = 0;
    virtual std::string PlacementInterstitial() const = 0;
    virtual std::string PlacementReward() const = 0;
    virtual bool AdsOnlyConfig() const = 0;
    virtual void SetupDescription(const ReviveConfig&) {}
    virtual void Setup(GUIProfileLayer* layer);
    virtual bool SetupBuyButton(GUIProfileLayer* layer);
    virtual void IProfileBank_OnValueChange();
    virtual void AdvertisementManager_OnUpdate();

    // The seconds the retry label shows now; 0 once the countdown is over or not running.
    int32_t CountdownLeft() const { return countdownLeft; }
    bool CountdownRunning() const { return countdown != nullptr; }
    bool ButtonTimerRunning() const { return buttonTimer != nullptr; }

    void ButtonRetry_OnClick(Vantor::PointerEventData* eventData);
    void ButtonBuy_OnClick(Vantor::PointerEventData* eventData);
    void ButtonBuy_NonDown(Vantor::PointerEventData* eventData);
    void ButtonAds_OnClick(Vantor::PointerEventData* eventData);
    void ButtonAds_NonDown(Vantor::PointerEventData* eventData);
    void LoseScreenOffer_OnBought();

protected:
    // The popup itself: its close, its frame time and whether it is still alive.
    virtual Quorvik::Engine::GUIPopup& Popup() = 0;

    // The show steps before the base's show, then those after it has shown.
    void BeforeShow();
    void AfterShow();
    void BeforeHide();
    void Update(float unscaledDeltaTime);
    void Awake();
    void Unsubscribe();
    void CloseRevive();

    std::shared_ptr<Quorvik::Engine::FireTimer> buttonTimer;
    std::shared_ptr<Quorvik::Engine::FireTimer> countdown;
    int32_t countdownLeft = 0;
    bool retryImmediately = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

private:
    void RevealRetry();
    void CountdownStep();
    // A locale key is resolved by the label, so it follows a language change.
    void RetryLabel(const std::string& text, float alpha, bool key = false);
    // The countdown's label, written again in the new language after a switch.
    void RetryCountdownLabel(int32_t seconds, float alpha);

    Vantor::EventHandle handleRetry, handleBuy, handleBuyNon, handleAds, handleAdsNon;
    Vantor::EventHandle handleBank, handleRewardReady, handleRewardWaste, handleInterReady, handleInterWaste;
    Vantor::EventHandle handleOffer;
};

// The base of the six defeat popups; T is the concrete popup. Each names its analytics texts,
// its ad placements and its ads-only switch.
template <class T>
class GUIPopupDefeat : public GUIAbstractPopup<T>, public GUIPopupDefeatCore {
public:
    using Action = GUIAbstractView::Action;
    using Event = Quorvik::Engine::GUIBehaviour::Event;

    void ShowPopup(Action callback) override {
        BeforeShow();
        std::weak_ptr<bool> weak = alive;
        Action completion = this->Completion(true, std::move(callback));
        Quorvik::Engine::GUIPopup::ShowPopup([this, weak, completion = std::move(completion)] {
            auto live = weak.lock();
            if (!live || !*live) return;
            AfterShow();
            if (completion) completion();
        });
    }
    void HidePopup(Action callback) override {
        BeforeHide();
        GUIAbstractPopup<T>::HidePopup(std::move(callback));
    }

protected:
    Event OnLifecycleAwake() override {
        Awake();
        return GUIAbstractPopup<T>::OnLifecycleAwake() | Event::Update;
    }
    void OnLifecycleDestroy() override {
        *alive = false;
        Unsubscribe();
        buttonTimer = nullptr;
        countdown = nullptr;
        GUIAbstractPopup<T>::OnLifecycleDestroy();
    }
    void OnEventUpdate(float, float unscaledDeltaTime) override { Update(unscaledDeltaTime); }
    Quorvik::Engine::GUIPopup& Popup() override { return *this; }
};
