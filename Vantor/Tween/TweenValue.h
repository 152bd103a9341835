#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "Vantor/Tween/Tween.h"

namespace Vantor {

// Moves one value from where its getter finds it when the delay ends to an end value, through
// its setter. Whole numbers round to the nearest, halves to even.
template <class T>
    requires std::is_same_v<T, float> || std::is_same_v<T, int32_t>
class TweenValue : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    TweenValue(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter(std::move(getter)), setter(std::move(setter)), end(end) {}

    T StartValue() const { return start; }
    T EndValue() const { return end; }

protected:
    void Begin() override {
        if (getter) start = getter();
    }
    void Render(float position) override {
        const float length = Duration();
        const float eased = Evaluate(ease, length > 0.0f ? position / length : 1.0f, overshoot);
        const float value = static_cast<float>(start) + (static_cast<float>(end) - static_cast<float>(start)) * eased;
        if (!setter) return;
        if constexpr (std::is_same_v<T, float>)
            setter(value);
        else
            setter(static_cast<int32_t>(std::nearbyint(value)));
    }
    void Release() override {
        getter = nullptr;
        setter = nullptr;
        Tween::Release();
    }

private:
    Getter getter;
    Setter setter;
    T start{};
    T end;
};

}  // namespace Vantor
