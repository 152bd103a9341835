#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIRateStar.h"
#include "Assets/Scripts/Profile/ProfilePopups.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"

// Asks for one to five stars. Its close reports the chosen stars (0 for none) to analytics, to
// `OnRate` and to the opener's rate callback, once per showing; it stores nothing and opens no
// link itself: its listeners do.
class GUIPopupRateUs : public GUIAbstractPopup<GUIPopupRateUs> {
public:
    using RateAction = std::function<void(int32_t rating)>;
    static inline Vantor::Event<int32_t>& OnRate = ProfilePopups::OnRate;

    Vantor::Ref<GUIRateStar> popupRate1, popupRate2, popupRate3, popupRate4, popupRate5;

    GUIPopupRateUs() = default;
    // A copy keeps the stars; its value, callback and handlers start over.
    GUIPopupRateUs(const GUIPopupRateUs& other)
        : GUIAbstractPopup(other),
          popupRate1(other.popupRate1),
          popupRate2(other.popupRate2),
          popupRate3(other.popupRate3),
          popupRate4(other.popupRate4),
          popupRate5(other.popupRate5) {}
    ~GUIPopupRateUs() override;

    // The opener's prepare step: starts at no star; `rate` hears the stars on close.
    void Setup(RateAction rate);
    // Lights stars 1..count and keeps the count (0..5).
    void Rate(int32_t count);
    int32_t RateValue() const { return rateValue; }

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void ClosePopup(Action callback) override;
    void BackButton_OnClick(Vantor::PointerEventData* eventData) override;
    void UnderButton_OnOnClick(Vantor::PointerEventData* eventData) override;

    void PopupRate1_OnDown(Vantor::PointerEventData*) { Rate(1); }
    void PopupRate2_OnDown(Vantor::PointerEventData*) { Rate(2); }
    void PopupRate3_OnDown(Vantor::PointerEventData*) { Rate(3); }
    void PopupRate4_OnDown(Vantor::PointerEventData*) { Rate(4); }
    void PopupRate5_OnDown(Vantor::PointerEventData*) { Rate(5); }

private:
    std::array<GUIRateStar*, 5> Stars() const;
    void Unsubscribe();

    int32_t rateValue = 0;
    std::function<void()> callbackRate;
    // Set once this showing's close has reported.
    bool reported = false;
    std::array<Vantor::EventHandle, 5> starHandles;
};
