/*
 * Takes a tween from its delay to completion or kill, and holds the easing curves. Goto is the
 * single step, used by both the runner and a sequence: it takes an absolute time, calls Begin once
 * after the delay, folds looped time into a position within one cycle, and passes that to Render.
 * The update and completion callbacks follow. Render and the update callback may kill the tween,
 * so the state is read again after each.
 */
#include "Vantor/Tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantor {
namespace {

// Four parabolas, each shifted to its own centre and raised so that neighbours meet at 1. At t =
// 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Tween::Evaluate(Ease ease, float t, float overshoot) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2.0f * t * t;
            return -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 with the default overshoot gives about -0.088.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InQuad:
            return t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutSine:
            return -0.5f * (std::cos(3.14159265358979f * t) - 1.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
    }
    return t;
}

Tween::Tween(float seconds) : duration(std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f) {}

Tween& Tween::SetDelay(float seconds) {
    // Fixed once begun, because Goto subtracts the delay from the elapsed time and a change would
    // make the position jump.
    if (!begun) delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetEase(Ease value, float s) {
    ease = value;
    overshoot = s;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool value) {
    unscaled = value;
    return *this;
}

Tween& Tween::SetLink(const Object* owner) {
    linked = owner != nullptr;
    link = Ref<const Object>(owner);
    return *this;
}

Tween& Tween::SetLoops(int32_t count, LoopType type) {
    if (!begun) {
        loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        loopType = type;
    }
    return *this;
}

float Tween::Span() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + Duration() * static_cast<float>(loops);
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (state != State::Running) return;
    // An endless tween has no end to jump to.
    if (complete && loops >= 0) {
        Goto(Span());
        // If the jump ended the tween, it keeps that state and OnKilled is not called again from
        // here.
        if (state != State::Running) return;
    }
    state = State::Killed;
    OnKilled();
}

bool Tween::Goto(float time) {
    if (state != State::Running) return false;
    // Checked before the delay and before Render, so a lost owner ends even a waiting tween and
    // its setter is not called.
    if (LinkLost()) {
        Kill();
        return false;
    }
    elapsed = std::max(time, 0.0f);
    if (elapsed < delay) return true;
    // Keeps this alive while its own callbacks drop the last outside handle.
    const auto self = shared_from_this();
    // Begin waits for the delay so that a value tween reads its start value only now.
    if (!begun) {
        begun = true;
        Begin();
    }
    const float played = elapsed - delay;
    const float cycle = Duration();
    const bool ended = loops >= 0 && played >= cycle * static_cast<float>(loops);
    float position = std::min(played, cycle);
    int64_t round = 0;
    // A cycle of zero length skips this, which also avoids dividing by zero.
    if (loops != 1 && cycle > 0.0f && std::isfinite(played)) {
        // The cycle the time falls in; the end of the last one when the loops are over.
        const float last = static_cast<float>(loops - 1);
        // With a cycle of 2 and 3 loops, played 5 gives index 2 and position 1. At played 6 the
        // floor would give 3, a cycle that does not exist, so the last index 2 is used with
        // position 2.
        const float index = ended ? last : std::floor(played / cycle);
        round = static_cast<int64_t>(index);
        position = ended ? cycle : played - index * cycle;
    }
    // Odd cycles run backwards, so two yoyo loops finish at position 0, where they began.
    if (loopType == LoopType::Yoyo && round % 2 == 1) position = cycle - position;
    Render(position);
    if (state != State::Running) return false;
    if (onUpdate) onUpdate();
    if (state != State::Running) return false;
    if (!ended && (loops != 1 || played < cycle)) return true;
    // Set before the callback, so a Kill from inside it does nothing.
    state = State::Completed;
    if (onComplete) onComplete();
    return false;
}

// A callback may capture a handle to its own tween; clearing it breaks that ownership cycle.
void Tween::Release() {
    onUpdate = nullptr;
    onComplete = nullptr;
    link.reset();
}

}  // namespace Vantor
