/*
 * `Play` stores the endpoints, maximum and finish action of a run, and each update writes an
 * interpolated value to the bar until the curve's time has passed. The last update writes the
 * exact end value, calls the finish action and then stops the effect from emitting. `Stop` and
 * `Empty` break a run off without calling the finish action.
 */
#include "Runtime/Engine/GUI/GUIAnimationBar.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Runtime/Engine/Effects/System/EffectExtension.h"

namespace Quorvik::Engine {

// Copies the configuration only; run state and callbacks keep their defaults, so a copy made
// during a run is not itself playing.
GUIAnimationBar::GUIAnimationBar(const GUIAnimationBar& other)
    : GUIBehaviour(other), bar(other.bar), fillCurve(other.fillCurve), effect(other.effect) {}

void GUIAnimationBar::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    if (bar.get() == nullptr) bar = GetComponent<GUIBar>();
}

GUIBehaviour::Event GUIAnimationBar::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }

void GUIAnimationBar::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // Dropped on enable and disable alike, so `OnFill` has to be called again after each enable.
    fillingCallback = nullptr;
    Stop();
}

void GUIAnimationBar::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    fillingCallback = nullptr;
    Stop();
}

void GUIAnimationBar::Play(float from, float to, float max, Action finish) {
    EffectExtension::ExtPlay(effect.get());
    // The bar's maximum is read once, here, and used for the whole run.
    if (max == 0.0f) {
        GUIBar* target = bar.get();
        max = target != nullptr ? target->Max() : 0.0f;
    }
    fromValue = from;
    toValue = to;
    maxValue = max;
    finishCallback = std::move(finish);
    currentTime = 0.0f;
    isPlaying = true;
}

void GUIAnimationBar::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
    if (!isPlaying) return;
    currentTime += unscaledDeltaTime;
    const float duration = fillCurve ? fillCurve->Time(AbstractCurve::Direction::Forward) : 0.0f;
    GUIBar* target = bar.get();
    // Equality still counts as filling, so the finish comes in a later update; with no duration,
    // the first step above zero finishes the run.
    if (currentTime <= duration) {
        // A curve of no time divides by the smallest positive float, never by zero.
        const float factor =
            std::clamp(currentTime / std::max(duration, std::numeric_limits<float>::denorm_min()), 0.0f, 1.0f);
        // From 20 to 80 over 2 seconds, an elapsed 0.5 gives a factor of 0.25 and a value of 35.
        const float value = fromValue + (toValue - fromValue) * factor;
        const float previous = target != nullptr ? target->Value() : 0.0f;
        if (target != nullptr) target->Set(maxValue, value);
        if (fillingCallback) fillingCallback(previous, value);
        return;
    }
    isPlaying = false;
    // Writes the end value itself, as the last step rarely lands on the duration; the filling
    // callback is not told of it.
    if (target != nullptr) target->Set(maxValue, toValue);
    if (finishCallback) {
        // Taken out before the call, so it runs once and may itself call `Play` with a new finish
        // action.
        Action finish = std::exchange(finishCallback, nullptr);
        // Held: the finish action may destroy this element.
        const Vantor::Ref<EffectParticleSystem> played = effect;
        finish();
        EffectExtension::ExtStop(played.get(), EffectStopBehavior::StopEmitting);
    }
}

void GUIAnimationBar::Stop() {
    finishCallback = nullptr;
    fromValue = 0.0f;
    toValue = 0.0f;
    currentTime = 0.0f;
    isPlaying = false;
    EffectExtension::ExtStop(effect.get(), EffectStopBehavior::StopAndClear);
}

void GUIAnimationBar::Empty(float max) {
    fromValue = 0.0f;
    toValue = 0.0f;
    // The stored finish action stays but is not called, since updates return early; the next
    // `Play` replaces it.
    isPlaying = false;
    if (GUIBar* target = bar.get()) target->Empty(max);
    EffectExtension::ExtStop(effect.get(), EffectStopBehavior::StopAndClear);
}

void GUIAnimationBar::OnFill(FillAction callback) { fillingCallback = std::move(callback); }

float GUIAnimationBar::Value() const {
    GUIBar* target = bar.get();
    return target != nullptr ? target->Value() : 0.0f;
}

}  // namespace Quorvik::Engine
