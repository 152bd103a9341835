#include "Runtime/Engine/GUI/GUIBar.h"

#include <algorithm>
#include <utility>

#include "Runtime/Engine/Extensions/CurveExtension.h"

namespace Quorvik::Engine {

namespace {

// Runs a copy: a hook may add hooks, which wait for the next run.
void Run(const std::vector<GUIBar::Action>& actions) {
    const std::vector<GUIBar::Action> snapshot = actions;
    for (const auto& action : snapshot)
        if (action) action();
}

}  // namespace

GUIBar::GUIBar(const GUIBar& other)
    : GUIBehaviour(other), fill(other.fill), fillMax(other.fillMax), fillAxis(other.fillAxis), curve(other.curve) {}

GUIBehaviour::Event GUIBar::OnLifecycleAwake() {
    const Event flags = GUIBehaviour::OnLifecycleAwake() | Event::Update;
    ClearCallbacks();
    barMax = 1.0f;
    barValue = 0.0f;
    MeasureBar();
    if (curve) coreCurve = curve->NewCore(this);
    UpdateValue(0.0f, 1.0f, true, nullptr);
    return flags;
}

void GUIBar::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    isDirty = true;
    ClearCallbacks();
}

void GUIBar::OnLifecycleDisable(bool refresh) {
    GUIBehaviour::OnLifecycleDisable(refresh);
    isDirty = false;
    ClearCallbacks();
}

void GUIBar::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
    // Held: a completion may drop or replace the player.
    if (std::shared_ptr<CurveCore> player = coreCurve) CurveExtension::ExtAppend(player.get(), unscaledDeltaTime);
    if (!isDirty) return;
    isDirty = false;
    UpdateFill();
}

void GUIBar::OnVantorRectTransformDimensionsChange(bool active) {
    GUIBehaviour::OnVantorRectTransformDimensionsChange(active);
    MeasureBar();
    isDirty = true;
}

void GUIBar::MeasureBar() {
    if (auto* full = fillMax.get()) rectBar = full->rect();
    else if (auto* part = fill.get()) rectBar = part->rect();
    else if (auto* own = RectTransform()) rectBar = own->rect();
}

void GUIBar::UpdateFill() {
    Vantor::RectTransform* part = fill.get();
    if (part == nullptr) return;
    const bool horizontal = fillAxis == Vantor::RectTransform::Axis::Horizontal;
    part->SetSizeWithCurrentAnchors(fillAxis, (horizontal ? rectBar.width : rectBar.height) * Percent().value);
    OnUpdateFill.Raise();
}

void GUIBar::Max(float max) {
    barMax = max;
    isDirty = true;
}

void GUIBar::Value(float value) {
    barValue = value;
    isDirty = true;
}

void GUIBar::Set(float max, float value) { UpdateValue(value, max, true, nullptr); }
void GUIBar::Full(float max) { UpdateValue(max, max, true, nullptr); }
void GUIBar::Empty(float max) { UpdateValue(0.0f, max, true, nullptr); }

void GUIBar::UpdateValue(float newValue, float max, bool immediately, Action callback) {
    UpdateValue(barValue, newValue, max, immediately, std::move(callback));
}

void GUIBar::UpdateValue(float from, float newValue, float max, bool immediately, Action callback) {
    // A change that still plays is cut: its last sample, no completion.
    if (CurveExtension::ExtIsPlaying(coreCurve.get())) {
        cutting = true;
        coreCurve->End(AbstractCurve::Direction::Backward);
        cutting = false;
    }
    if (!immediately && coreCurve) {
        curveBegin = from;
        curveValue = newValue;
        Vantor::Ref<GUIBar> self(this);
        auto done = [self, max, newValue, callback = std::move(callback)] {
            GUIBar* bar = self.get();
            if (bar == nullptr) return;
            bar->barMax = max;
            bar->barValue = newValue;
            bar->isDirty = true;
            bar->FireSetValue(callback);
        };
        // Max keeps its old value while the curve plays.
        if (from < newValue) coreCurve->Forward(std::move(done));
        else coreCurve->Backward(std::move(done));
        return;
    }
    barMax = max;
    barValue = newValue;
    isDirty = true;
    FireSetValue(callback);
}

void GUIBar::FireSetValue(const Action& callback) {
    OnUpdateValue.Raise();
    // Taken after the event: hooks its handlers add run in this completion.
    const std::vector<Action> ticks = std::exchange(callbackTick, {});
    const std::vector<Action> updates = std::exchange(callbackUpdate, {});
    const std::vector<Action> ends = std::exchange(callbackEnd, {});
    Run(ticks);
    Run(updates);
    Run(ends);
    if (callback) callback();
}

void GUIBar::Lerp(const AbstractCurve::Frame& frame) {
    const float t = std::clamp(frame.value.value, 0.0f, 1.0f);
    // A change plays forward when it rises. The player's closing sample of a play comes in the
    // other direction, and a cut samples the end of the backward play whatever the change; read
    // literally either would put the bar back at its start for one step and count the whole
    // change as one more tick, so both stand for the target.
    const bool rising = curveBegin < curveValue;
    const bool forwardFrame = frame.direction == AbstractCurve::Direction::Forward;
    float next = 0.0f;
    if (cutting || (curveBegin != curveValue && forwardFrame != rising)) next = curveValue;
    else if (forwardFrame) next = curveBegin + (curveValue - curveBegin) * t;
    else next = curveValue + (curveBegin - curveValue) * t;
    const float progress = rising ? next - barValue : barValue - next;
    barValue = next;
    isDirty = true;
    tickDelta += progress;
    Run(callbackUpdate);
    if (tickDelta >= 1.0f) {
        tickDelta = 0.0f;
        Run(callbackTick);
    }
}

void GUIBar::OnFillTick(Action action) {
    if (action) callbackTick.push_back(std::move(action));
}
void GUIBar::OnFillUpdate(Action action) {
    if (action) callbackUpdate.push_back(std::move(action));
}
void GUIBar::OnFillEnd(Action action) {
    if (action) callbackEnd.push_back(std::move(action));
}

void GUIBar::ClearCallbacks() {
    callbackTick.clear();
    callbackUpdate.clear();
    callbackEnd.clear();
}

}  // namespace Quorvik::Engine
