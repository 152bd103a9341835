/*
 * Interactions reach the Object methods, which update the pressed flag and hand a curve to `Play`;
 * the update event then advances the player stored there.
 */
#include "Runtime/Engine/GUI/Feedback/GUICurve.h"

namespace Quorvik::Engine {

GUIBehaviour::Event GUICurve::OnLifecycleAwake() { return GUIBehaviour::OnLifecycleAwake() | Event::Update; }

void GUICurve::OnLifecycleEnable(bool refresh) {
    ResetCurve();
    GUIBehaviour::OnLifecycleEnable(refresh);
}

void GUICurve::OnLifecycleDisable(bool refresh) {
    // Cleared before the reset, so no interaction can start a curve afterwards.
    link.Clear();
    ResetCurve();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUICurve::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    // The player may end (and be replaced) inside its own callbacks: hold it for the call.
    if (const std::shared_ptr<CurveCore> running = core) running->Append(unscaledDeltaTime);
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
}

void GUICurve::Play(const std::shared_ptr<AbstractCurve>& curve, Vantor::RectTransform* target) {
    // A missing curve leaves the running player in place: a release without an up curve lets the
    // down curve go on.
    if (curve == nullptr || target == nullptr) return;
    core = curve->NewCoreForward(target, nullptr);
}

void GUICurve::ResetCurve() {
    // Moved out first, so a callback that resets again during `End` finds no player to end twice.
    if (const std::shared_ptr<CurveCore> running = std::move(core)) running->End(AbstractCurve::Direction::Backward);
    core.reset();
    pressed = false;
}

void GUICurve::ObjectOnDown(Vantor::RectTransform* target) {
    pressed = true;
    Play(downCurve, target);
}

void GUICurve::ObjectOnUp(Vantor::RectTransform* target) {
    pressed = false;
    Play(upCurve, target);
}

void GUICurve::ObjectNonDown(Vantor::RectTransform* target) {
    pressed = false;
    Play(disableCurve, target);
}

void GUICurve::ObjectNonUp(Vantor::RectTransform* target) {
    // After a refused down has cleared the flag, a refused up plays nothing.
    if (pressed) Play(upCurve, target);
    pressed = false;
}

}  // namespace Quorvik::Engine
