#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileWheel.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIButtonAd.h"
#include "Assets/Scripts/GUI/GUIWheel.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

// The fortune wheel's popup: the wheel, a free spin with the refill countdown, and a spin paid
// by a rewarded ad or tickets. A spin's segment is known before anything is spent; its money is
// banked when the spin is spent, and the wheel's result only presents it, so a popup closed
// mid-spin loses nothing.
class GUIPopupFortuneWheel : public GUIAbstractPopup<GUIPopupFortuneWheel> {
public:
    static constexpr const char* FullTypeName = "GUIPopupFortuneWheel";

    Vantor::Ref<GUIWheel> wheel;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonFree;
    Vantor::Ref<Quorvik::Engine::GUIText> textTime;
    Vantor::Ref<GUIButtonAd> buttonAds;

    GUIPopupFortuneWheel() = default;
    // A copy keeps the layout; its binding and subscriptions start over.
    GUIPopupFortuneWheel(const GUIPopupFortuneWheel& other)
        : GUIAbstractPopup(other), wheel(other.wheel), buttonFree(other.buttonFree), textTime(other.textTime), buttonAds(other.buttonAds) {}
    ~GUIPopupFortuneWheel() override;

    // The bound section while it is still the profile's.
    ProfileWheel* Profile() const;
    // A spin is being staged: the popup is locked.
    bool Staging() const { return staging; }

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void BackButton_OnClick(Vantor::PointerEventData* eventData) override;
    void UnderButton_OnOnClick(Vantor::PointerEventData* eventData) override;

    // Binds a section (or none) and draws.
    void Setup(ProfileWheel* profile);
    // Stages a spin already paid.
    void WinReward(int32_t segment);

    void ButtonFree_OnDown();
    void ButtonAds_OnDown();
    void ButtonAds_NonDown();

protected:
    void OnLifecycleDestroy() override;

private:
    void TimerUpdate();
    void Lock(bool locked);
    void Unsubscribe();

    ProfileWheel* profileWheel = nullptr;
    bool staging = false;
    std::vector<std::pair<Vantor::Event<ProfileWheel*>*, Vantor::EventHandle>> sectionHandles;
    Vantor::EventHandle freeHandle, adHandle, adNonHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> freeSubscribed;
    Vantor::Ref<GUIButtonAd> adSubscribed;
};
