#include "Vantor/Tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Vantor {
namespace {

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
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
    }
    return t;
}

Tween::Tween(float seconds) : duration(std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f) {}

Tween& Tween::SetDelay(float seconds) {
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
    if (complete) {
        Goto(Span());
        if (state != State::Running) return;
    }
    state = State::Killed;
    OnKilled();
}

bool Tween::Goto(float time) {
    if (state != State::Running) return false;
    if (LinkLost()) {
        Kill();
        return false;
    }
    elapsed = std::max(time, 0.0f);
    if (elapsed < delay) return true;
    // Keeps this alive while its own callbacks drop the last outside handle.
    const auto self = shared_from_this();
    if (!begun) {
        begun = true;
        Begin();
    }
    const float position = std::min(elapsed - delay, Duration());
    Render(position);
    if (state != State::Running) return false;
    if (onUpdate) onUpdate();
    if (state != State::Running) return false;
    if (elapsed - delay < Duration()) return true;
    state = State::Completed;
    if (onComplete) onComplete();
    return false;
}

void Tween::Release() {
    onUpdate = nullptr;
    onComplete = nullptr;
    link.reset();
}

}  // namespace Vantor
