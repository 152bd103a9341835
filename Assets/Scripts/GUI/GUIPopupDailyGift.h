#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUICalendarItem.h"
#include "Assets/Scripts/GUI/GUIGiftReward.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// The daily gift calendar: the week's days, the month track with its gifts, and the countdown to
// the next day or the claim buttons. A claim plays the day's sequence (plain money at once, a
// gift box presented first, a vehicle through its meet popup); with nothing left it closes by
// itself. It grants nothing: every claim goes through the flow controller. A caller's one-off
// hide action survives every detour and runs once, when the popup finally closes.
class GUIPopupDailyGift : public GUIAbstractPopup<GUIPopupDailyGift> {
public:
    static constexpr const char* FullTypeName = "GUIPopupDailyGift";

    std::vector<Vantor::Ref<GUICalendarItem>> gridItems;
    Vantor::Ref<Vantor::RectTransform> contentGifts;
    std::vector<Vantor::Ref<GUIGiftReward>> giftsItems;
    Vantor::Ref<Quorvik::Engine::GUIBar> barCumulative;
    Vantor::Ref<Vantor::RectTransform> contentTimer;
    Vantor::Ref<Quorvik::Engine::GUIText> textTimer;
    Vantor::Ref<Vantor::RectTransform> contentReached;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonReward;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonBackgroundReward;
    Vantor::Ref<Vantor::RectTransform> closeButton;

    GUIPopupDailyGift() = default;
    // A copy keeps the layout; its timer and subscriptions start over.
    GUIPopupDailyGift(const GUIPopupDailyGift& other);
    ~GUIPopupDailyGift() override;

    // Nothing is left to claim: no month gift and no day gift.
    bool AutoHide() const;
    // The countdown to the next day: the time left plus a second; empty without a section.
    static std::string FormatTimer(const ProfileDaily* daily);
    // That countdown written into the text, again in the new language after a switch.
    static void WriteTimer(Quorvik::Engine::GUIText* text, const ProfileDaily* daily);
    // The delayed close or gift presentation is pending.
    bool ClosePending() const { return timerClose != nullptr; }

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void Setup(ProfileDaily* daily);
    void SetupGrid(ProfileDaily* daily);
    void SetupPanel(ProfileDaily* daily);
    void SetupGifts(ProfileDaily* daily);
    void TimerUpdate(ProfileDaily* daily);
    void ClaimDay();
    void ClaimSequence(ProfileDaily::GiftDaily& item);
    void ClaimMonth(GUIGiftReward* item);
    // After a close for a presentation: closed for good when nothing is left, else shown again
    // with the caller's hide action registered anew.
    static void Return(Action saved);
    void CloseLater(std::function<void()> fire);
    // The caller's pending hide action, taken off the popup so the detour does not run it.
    Action TakeHide();
    void Subscribe();
    void Unsubscribe();

    std::shared_ptr<Quorvik::Engine::FireTimer> timerClose;
    std::vector<std::pair<Vantor::Event<ProfileDaily*>*, Vantor::EventHandle>> sectionHandles;
    Vantor::EventHandle rewardHandle, backgroundHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> rewardSubscribed, backgroundSubscribed;
};
