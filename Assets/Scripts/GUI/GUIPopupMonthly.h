#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIElementMonthlyProgress.h"
#include "Assets/Scripts/GUI/GUIElementMonthlyRewardsBar.h"
#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// The monthly challenge: the track window and rewards bar of the month, its vehicle and time
// left, and for the current item the play, buy, ad or claim button, or the refill timer. Attempts
// are spent on the section; money and ads go through the flow controller. A claim or an info
// visit closes the popup and opens it again with the caller's hide action, so that action runs
// once, when the popup finally closes; closing lets the flow controller start the next month.
class GUIPopupMonthly : public GUIAbstractPopup<GUIPopupMonthly> {
public:
    static constexpr const char* FullTypeName = "GUIPopupMonthly";

    Vantor::Ref<Vantor::RectTransform> rootLevelButtons;
    Vantor::Ref<Vantor::RectTransform> rootLevelTimer;
    Vantor::Ref<Vantor::RectTransform> rootTimerMonths;
    Vantor::Ref<GUIVehiclePoolModel> vehicleModel;
    Vantor::Ref<GUIElementMonthlyRewardsBar> elementRewards;
    Vantor::Ref<GUIElementMonthlyProgress> elementProgress;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonInfo, buttonPlay, buttonBuy, buttonAds, buttonClaim;
    Vantor::Ref<Quorvik::Engine::GUIText> textButtonBuy, textTimerMonths, textTimerLevels;

    GUIPopupMonthly() = default;
    // A copy keeps the layout; its state and subscriptions start over.
    GUIPopupMonthly(const GUIPopupMonthly& other);
    ~GUIPopupMonthly() override;

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void BackButton_OnClick(Vantor::PointerEventData* eventData) override;
    void UnderButton_OnOnClick(Vantor::PointerEventData* eventData) override;

    void ButtonInfo_OnClick();
    void ButtonPlay_OnClick();
    void ButtonBuy_OnClick();
    void ButtonBuy_NonClick();
    void ButtonAds_OnClick();
    void ButtonAds_NonClick();
    void ButtonClaim_OnClick();

    ProfileMonthly* LoadedProfile() const { return loadedProfile; }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void Content(const ProfileMonthlyMonth* month);
    void LevelButtons(ProfileMonthlyProgressItem* item);
    void VehicleModel(const ProfileMonthly* monthly);
    void Refresh();
    void TimerLevels(const ProfileMonthly* monthly);
    // The current track item while the popup takes taps: open, shown, not hiding, no ad pending.
    std::shared_ptr<ProfileMonthlyProgressItem> Acting() const;
    void BeginLevel(const std::shared_ptr<ProfileMonthlyProgressLevel>& level);
    // The caller's pending hide action, taken off so that a detour does not run it.
    Action TakeHide();
    // After a detour: shown again with the saved hide action while a month is active; else the
    // action runs now.
    static void Return(Action saved);
    void Subscribe();
    void Unsubscribe();

    ProfileMonthly* loadedProfile = nullptr;
    float timeSinceLastUpdate = 0.0f;
    bool adPending = false;
    std::vector<std::pair<Vantor::Event<ProfileMonthly*>*, Vantor::EventHandle>> sectionHandles;
    std::vector<std::pair<Vantor::Ref<Quorvik::Engine::GUIButton>, Vantor::EventHandle>> clickHandles, nonClickHandles;
    Vantor::EventHandle bankHandle, readyHandle, wasteHandle;
};
