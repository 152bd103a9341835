/*
 * Collects a star rating and reports it when the popup closes. ShowPopup hooks the star buttons to
 * Rate, which lights the stars and keeps the count, and ClosePopup passes that count on. Setup
 * resets the count and so belongs before the show, which draws the stars from it.
 */
#include "Assets/Scripts/GUI/GUIPopupRateUs.h"

#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"

GUIPopupRateUs::~GUIPopupRateUs() { Unsubscribe(); }

std::array<GUIRateStar*, 5> GUIPopupRateUs::Stars() const {
    return {popupRate1.get(), popupRate2.get(), popupRate3.get(), popupRate4.get(), popupRate5.get()};
}

void GUIPopupRateUs::Setup(RateAction rate) {
    rateValue = 0;
    // Reads rateValue when it is called, not now, so the opener gets the stars chosen by then.
    callbackRate = [this, rate = std::move(rate)] {
        if (rate) rate(rateValue);
    };
}

void GUIPopupRateUs::Rate(int32_t count) {
    const auto stars = Stars();
    // With a count of 3, stars 1 to 3 shine and 4 and 5 go dark; 0 darkens them all.
    for (int32_t k = 1; k <= static_cast<int32_t>(stars.size()); ++k)
        if (GUIRateStar* star = stars[static_cast<std::size_t>(k - 1)]) star->Shine(count >= k);
    rateValue = count;
}

void GUIPopupRateUs::ShowPopup(Action callback) {
    Unsubscribe();
    reported = false;
    const auto stars = Stars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Quorvik::Engine::GUIButton* button = stars[i] ? stars[i]->Button() : nullptr;
        if (button == nullptr) continue;
        // Array index 0 is star 1, so the count is one above the index.
        const auto count = static_cast<int32_t>(i + 1);
        starHandles[i] = button->OnDown.Add([this, count](Vantor::PointerEventData*) { Rate(count); });
    }
    Rate(rateValue);
    GUIAbstractPopup::ShowPopup([callback = std::move(callback)] {
        ::AnalyticsManager::PopupRateUsShow();
        if (callback) callback();
    });
}

void GUIPopupRateUs::HidePopup(Action callback) {
    Unsubscribe();
    // The value drops at once, but the stars stay lit until the hide has ended. ClosePopup must
    // therefore report before it starts the base close.
    rateValue = 0;
    Vantor::Ref<GUIPopupRateUs> self(this);
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        if (GUIPopupRateUs* popup = self.get()) popup->Rate(0);
        if (callback) callback();
    });
}

void GUIPopupRateUs::ClosePopup(Action callback) {
    if (!reported) {
        // Once per showing: a close asked again while the popup hides would report and rate twice.
        reported = true;
        const int32_t value = rateValue;
        ::AnalyticsManager::RateUs(value);
        OnRate.Raise(value);
        // Cleared before it runs: the opener may set the popup up again from it.
        if (auto run = std::exchange(callbackRate, nullptr)) run();
    }
    GUIAbstractPopup::ClosePopup(std::move(callback));
}

void GUIPopupRateUs::BackButton_OnClick(Vantor::PointerEventData* eventData) {
    ::AnalyticsManager::PopupRateUsClose();
    GUIAbstractPopup::BackButton_OnClick(eventData);
}

void GUIPopupRateUs::UnderButton_OnOnClick(Vantor::PointerEventData* eventData) {
    ::AnalyticsManager::PopupRateUsClose();
    GUIAbstractPopup::UnderButton_OnOnClick(eventData);
}

void GUIPopupRateUs::Unsubscribe() {
    // Handles share the index of their star, so both arrays must keep the same order.
    const auto stars = Stars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (Quorvik::Engine::GUIButton* button = stars[i] ? stars[i]->Button() : nullptr; button && starHandles[i].Valid())
            button->OnDown.Remove(starHandles[i]);
        starHandles[i] = {};
    }
}
