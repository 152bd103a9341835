#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Vantor/Tween/Sequence.h"
#include "Vantor/Tween/Tween.h"
#include "Vantor/Tween/TweenValue.h"

namespace Vantor {

// The tween runner: makes tweens and advances every running one once per frame, after the
// updates, by the frame's scaled or unscaled time. A tween made during a frame's advance first
// moves in the next frame.
class Tweens {
public:
    static std::shared_ptr<TweenValue<float>> Float(TweenValue<float>::Getter getter, TweenValue<float>::Setter setter,
                                                    float end, float duration);
    static std::shared_ptr<TweenValue<int32_t>> Int(TweenValue<int32_t>::Getter getter,
                                                    TweenValue<int32_t>::Setter setter, int32_t end, float duration);
    static std::shared_ptr<Sequence> NewSequence();

    // The player's step.
    static void Tick();
    // Running top-level tweens (sequences count once).
    static std::size_t ActiveCount();
    // Tests: drops every tween without callbacks.
    static void Reset();

private:
    static void Add(const std::shared_ptr<Tween>& tween);
};

}  // namespace Vantor
