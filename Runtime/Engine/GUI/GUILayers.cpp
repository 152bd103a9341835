/*
 * Shows and hides the engine's interface layers, each by its own means: plain object switching, an
 * animation, a curve player, or a bar or text refreshed every update. ActiveLayer switches a
 * layer's objects along with the base layer, while ShowLayer and HideLayer play the change, then
 * set isOpen and run the caller's callback. In the layers that animate, that end step is handed to
 * the player and may come many frames later. Layers that need updates add the event flags to the
 * base's in OnLifecycleAwake.
 */
#include "Runtime/Engine/GUI/GUILayers.h"

#include <algorithm>
#include <string>

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevProfiler.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {
namespace {

void SetActive(GUIBehaviour* element, bool active) {
    if (element != nullptr && element->sceneObject() != nullptr) element->sceneObject()->SetActive(active);
}
void SetActive(const std::vector<Vantor::Ref<Vantor::RectTransform>>& rects, bool active) {
    for (const auto& rect : rects) GUIExtensions::GuiSetActive(rect.get(), active);
}

// "{0:N0}": thousands grouped with ",".
std::string Grouped(int32_t count) {
    // Widened to 64 bits before the sign is dropped, because the lowest int32_t has no positive
    // counterpart in 32 bits.
    std::string digits = std::to_string(count < 0 ? -static_cast<int64_t>(count) : static_cast<int64_t>(count));
    // Walks from the right in steps of three: 1234567 has 7 digits, so commas go in at 4 and then
    // 1, giving 1,234,567. The index is signed so that short numbers (2 - 3 = -1) end the loop
    // instead of wrapping.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return count < 0 ? "-" + digits : digits;
}

}  // namespace

void GUILayerBackground::ActiveLayer(bool active) {
    GUILayer::ActiveLayer(active);
    // On in both directions: the group alone hides it.
    GUIExtensions::GuiSetActive(background.get(), true);
}

void GUILayerOverlay::ActiveLayer(bool active) {
    GUILayer::ActiveLayer(active);
    GUIExtensions::GuiSetActive(overlay.get(), active);
}

// Starts with the objects and the touch block off, whatever the scene had them set to.
void GUILayerWait::OnLifecycleStart() {
    GUILayer::OnLifecycleStart();
    SetActive(touchBlock.get(), false);
    SetActive(listObjects, false);
}

void GUILayerWait::ShowLayer(Action callback) {
    SetActive(touchBlock.get(), true);
    SetActive(listObjects, true);
    // Set before the callback, which runs inside this call and may already ask whether the layer
    // is open.
    isOpen = true;
    if (callback) callback();
}

void GUILayerWait::HideLayer(Action callback) {
    SetActive(listObjects, false);
    SetActive(touchBlock.get(), false);
    isOpen = false;
    if (callback) callback();
}

void GUILayerTransit::ActiveLayer(bool active) {
    GUILayer::ActiveLayer(active);
    SetActive(touchBlock.get(), active);
    // Begin gets Forward in both directions, so switching the layer off also resets the
    // animation's direction of play.
    if (AbstractAnimation* animation = target.get()) animation->Begin(AbstractCurve::Direction::Forward);
}

void GUILayerTransit::ShowLayer(Action callback) { StartCoroutine(Play(true, std::move(callback))); }
void GUILayerTransit::HideLayer(Action callback) { StartCoroutine(Play(false, std::move(callback))); }

Vantor::Routine GUILayerTransit::Play(bool show, Action callback) {
    co_await Vantor::NextFrame{};
    Vantor::Ref<GUILayerTransit> self(this);
    auto end = [self, show, callback] {
        // If the layer is gone by the end of the animation, only the flag is skipped; the caller's
        // callback still runs.
        if (GUILayerTransit* layer = self.get()) layer->isOpen = show;
        if (callback) callback();
    };
    AbstractAnimation* animation = target.get();
    // With no animation the end comes right here, which is still one frame after ShowLayer or
    // HideLayer was called.
    if (animation == nullptr) end();
    else if (show) animation->Forward(end);
    else animation->Backward(end);
}

GUIBehaviour::Event GUILayerCurve::OnLifecycleAwake() { return GUILayer::OnLifecycleAwake() | Event::Update; }

void GUILayerCurve::OnLifecycleStart() {
    GUILayer::OnLifecycleStart();
    // Replaces any player the behaviour on awake made: the target takes its first pose.
    core = curve ? curve->NewCoreBegin(target.get(), AbstractCurve::Direction::Forward) : nullptr;
}

void GUILayerCurve::OnEventUpdate(float, float unscaledDeltaTime) {
    // The local copy keeps the player alive through Append: its end callback may show, hide or
    // switch this layer, which replaces or clears core while the player is still running. Unscaled
    // time is used, so time scaling does not slow the curve.
    if (std::shared_ptr<CurveCore> running = core) running->Append(unscaledDeltaTime);
}

void GUILayerCurve::ActiveLayer(bool active) {
    GUILayer::ActiveLayer(active);
    SetActive(touchBlock.get(), active);
    // Drops a running player in both directions, and with it the end that would set isOpen and
    // call back. Call this before ShowLayer or HideLayer; afterwards it would cancel them.
    core = nullptr;
}

void GUILayerCurve::ShowLayer(Action callback) { Play(true, std::move(callback)); }
void GUILayerCurve::HideLayer(Action callback) { Play(false, std::move(callback)); }

void GUILayerCurve::Play(bool show, Action callback) {
    Vantor::Ref<GUILayerCurve> self(this);
    auto end = [self, show, callback = std::move(callback)] {
        if (GUILayerCurve* layer = self.get()) layer->isOpen = show;
        if (callback) callback();
    };
    // Nothing to play: the state changes and the callback runs before this call returns.
    if (target.get() == nullptr || !curve) {
        end();
        return;
    }
    // A new player replaces the running one, whose end never comes.
    core = show ? curve->NewCoreForward(target.get(), std::move(end)) : curve->NewCoreBackward(target.get(), std::move(end));
}

GUIBehaviour::Event GUILayerSplash::OnLifecycleAwake() {
    return GUILayer::OnLifecycleAwake() | Event::Update | Event::PostUpdate;
}

void GUILayerSplash::ActiveLayer(bool active) {
    GUILayer::ActiveLayer(active);
    SetActive(splashTransforms, active);
    SetActive(touchBlock.get(), active);
}

void GUILayerSplash::OnLifecycleStart() {
    GUILayer::OnLifecycleStart();
    if (GUIBar* bar = loadingTime.get()) bar->Empty(1.0f);
    value = GameLauncher::PercentLaunch();
}

void GUILayerSplash::OnEventUpdate(float, float) {
    // Taking the larger value keeps the bar from moving back when the launch reports less than is
    // already shown.
    value = std::max(value, GameLauncher::PercentLaunch());
    // Adds to the launch progress: with loadingFake at 4, an update of 0.02 s adds 0.005. At zero
    // or below the step is skipped, which also avoids the division by zero.
    if (loadingFake > 0.0f) value += DateGlobal::UnscaledDeltaTime() / loadingFake;
}

void GUILayerSplash::OnEventPostUpdate(float, float) {
    // The timed step can push value past 1, so it is clamped before the bar reads it.
    value = std::clamp(value, 0.0f, 1.0f);
    if (GUIBar* bar = loadingTime.get()) bar->Set(1.0f, value);
}

GUIBehaviour::Event GUILayerDev::OnLifecycleAwake() { return GUILayer::OnLifecycleAwake() | Event::Update; }

void GUILayerDev::OnLifecycleStart() {
    GUILayer::OnLifecycleStart();
    SetActive(fpsText.get(), Dev::Profiler() != nullptr);
}

void GUILayerDev::OnEventUpdate(float, float) {
    Dev::DevProfiler* profiler = Dev::Profiler();
    GUIText* text = fpsText.get();
    // Without a profiler the text stays as OnLifecycleStart left it, hidden.
    if (profiler == nullptr || text == nullptr) return;
    const auto [count, active] = profiler->FPS();
    // The profiler decides on each update whether the line shows, so it can be turned on or off
    // while running.
    SetActive(text, active);
    if (active) text->Text("FPS " + Grouped(count));
}

}  // namespace Quorvik::Engine
