#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Vantor/Events/Event.h"

// The rate-us popup. The profile manager listens to its rating event; whoever shows it may set a
// rating callback, which its close operation answers with the chosen stars (0 for none).
class GUIPopupRateUs : public GUIAbstractPopup<GUIPopupRateUs> {
public:
    using Rate = std::function<void(int32_t rating)>;
    static inline Vantor::Event<int32_t> OnRate;

    void Setup(Rate value) {
        rate = std::move(value);
        stars = 0;
    }
    void Stars(int32_t value) { stars = value; }
    int32_t Stars() const { return stars; }
    void ClosePopup(Action callback) override {
        if (Rate answer = std::exchange(rate, nullptr)) answer(stars);
        GUIAbstractPopup::ClosePopup(std::move(callback));
    }

private:
    Rate rate;
    int32_t stars = 0;
};
