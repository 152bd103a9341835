/*
 * Holds a canvas dark while its interface starts, then shows it and follows the screen's scale.
 * Awake turns the canvas off, LifecycleStart runs StartRoutine to activate the children and the
 * template, and OnLifecycleStart turns the canvas on once that start has succeeded. While enabled,
 * it listens to the engine's pre-render event and rescales from there. The launcher polls
 * startEnded through Probe, so that flag has to be set on every way out of the start.
 */
#include "Runtime/Engine/GUI/GUICanvas.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/CanvasExtension.h"
#include "Runtime/Engine/Extensions/ObjectExtension.h"
#include "Runtime/Engine/Extensions/RectTransformExtension.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Math/Mathf.h"

namespace Quorvik::Engine {
namespace {

// Objects with a plain transform are left as they are.
void Stretch(Vantor::SceneObject* object) {
    if (auto* rect = dynamic_cast<Vantor::RectTransform*>(object->transform())) RectTransformExtension::ExtStretch(rect);
}

// Takes a snapshot of the direct children, so callers can activate or change them without walking
// a hierarchy that shifts under the loop.
std::vector<Vantor::SceneObject*> Children(Vantor::SceneObject* object) {
    std::vector<Vantor::SceneObject*> children;
    Vantor::Transform* transform = object->transform();
    for (int32_t i = 0; i < transform->childCount(); ++i) children.push_back(transform->GetChild(i)->sceneObject());
    return children;
}

}  // namespace

void GUICanvas::RegisterTypes() { GUILauncher::SetCanvasProbe(&GUICanvas::Probe); }

// The started flag is written only when a GUICanvas is found; on false the caller's value is
// untouched.
bool GUICanvas::Probe(Vantor::SceneObject* root, bool& started) {
    auto* canvas = root != nullptr ? root->GetComponent<GUICanvas>() : nullptr;
    if (canvas == nullptr) return false;
    started = canvas->StartEnded();
    return true;
}

std::pair<float, float> GUICanvas::Scale(const Vantor::CanvasScaler* scaler) {
    if (scaler == nullptr) return {1.0f, 100.0f};
    // The scaler's own rule for the screen its canvas renders to.
    const CanvasExtension::Pair pair = CanvasExtension::ExtHandle(scaler);
    // A factor of 0 or below, infinite or NaN would collapse or break the layout, so it becomes 1
    // while the scaler's own pixels-per-unit is kept. NaN passes the first comparison, which is
    // why the finite check is needed as well.
    if (pair.first <= 0.0f || !std::isfinite(pair.first)) return {1.0f, scaler->referencePixelsPerUnit};
    return pair;
}

void GUICanvas::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    if (scale.get() == nullptr) scale = GetComponent<Vantor::CanvasScaler>();
    if (!App::Platform().IsBatch()) {
        if (Vantor::Canvas* canvas = rectCanvas.get()) canvas->SetEnabled(true);
        if (Vantor::CanvasScaler* scaler = scale.get()) scaler->SetEnabled(true);
    }
    if (Vantor::SceneObject* object = sceneObject()) {
        for (Vantor::SceneObject* child : Children(object)) {
            Stretch(child);
            // Children are stored inactive, so none of them comes up before StartRoutine activates
            // it.
            child->SetActive(false);
        }
    }
}

// Does not update last, so the first BeforeRender that finds a shown child still compares with the
// initial zeros and writes the scale again.
void GUICanvas::ApplyScale() {
    Vantor::Canvas* canvas = rectCanvas.get();
    if (canvas == nullptr) return;
    const auto [factor, ppu] = Scale(scale.get());
    canvas->SetScaleFactor(factor);
    canvas->SetReferencePixelsPerUnit(ppu);
}

GUIBehaviour::Event GUICanvas::OnLifecycleAwake() {
    if (Vantor::Canvas* canvas = rectCanvas.get()) canvas->SetEnabled(false);
    ApplyScale();
    return GUIBehaviour::OnLifecycleAwake();
}

Vantor::Task<bool> GUICanvas::LifecycleStart() {
    // The launcher counts a start that faulted as ended, so that it is not waited for forever.
    try {
        const bool started = co_await StartRoutine();
        startEnded = true;
        co_return started;
    } catch (...) {
        // The flag is set before rethrowing, so the caller still gets the exception.
        startEnded = true;
        throw;
    }
}

Vantor::Task<bool> GUICanvas::StartRoutine() {
    // The object can be destroyed during the wait below; this reference is how the coroutine
    // notices before it touches members again.
    Vantor::Ref<GUICanvas> self(this);
    std::vector<Vantor::SceneObject*> children = Children(sceneObject());
    // Goes from the last child to the first; the canvases list below is filled in the same order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Stretch(*it);
        (*it)->SetActive(true);
    }
    if (Vantor::SceneObject* source = templateObject.get()) {
        // The source is switched off before it is copied, so the copy can be stretched before it
        // is activated.
        source->SetActive(false);
        Vantor::SceneObject* instance = ObjectExtension::ExtInstantiate(source, transform(), false, false);
        Vantor::Ref<Vantor::SceneObject> held(instance);
        if (instance != nullptr) {
            Stretch(instance);
            instance->SetActive(true);
        }
        // Copied before the wait, since the source may be gone by the time the error is logged.
        const std::string name = source->name();
        co_await AsyncUtils::WaitUpdate();
        if (self.get() == nullptr) co_return false;
        if (App::Platform().IsDebug() && held.get() == nullptr)
            if (auto* log = Dev::Log()) log->Error(this, "Can't instantiate template:<" + name + ">");
    }
    // The children are read again because the template instance may have joined them since the
    // first snapshot.
    children = Children(sceneObject());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* canvas = (*it)->GetComponentInChildren<Vantor::Canvas>()) canvases.emplace_back(canvas);
    co_return true;
}

void GUICanvas::OnLifecycleStart() {
    // After an unsuccessful start the canvas stays off and the base start is skipped too.
    if (!Started()) return;
    if (Vantor::Canvas* canvas = rectCanvas.get()) canvas->SetEnabled(true);
    ApplyScale();
    GUIBehaviour::OnLifecycleStart();
}

void GUICanvas::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    // A nonzero handle means already subscribed, so a repeated enable does not add a second
    // callback. Disable resets it to 0 to let the next enable subscribe again.
    if (handleRender != 0) return;
    Vantor::Ref<GUICanvas> self(this);
    handleRender = Vantor::Canvas::willRenderCanvases.Add([self] {
        if (GUICanvas* canvas = self.get()) canvas->BeforeRender();
    });
}

void GUICanvas::OnLifecycleDisable(bool refresh) {
    if (handleRender != 0) Vantor::Canvas::willRenderCanvases.Remove(handleRender);
    handleRender = 0;
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUICanvas::BeforeRender() {
    Vantor::Canvas* root = rectCanvas.get();
    if (root == nullptr) return;
    for (const auto& held : canvases) {
        Vantor::Canvas* child = held.get();
        if (child == nullptr || !child->enabled()) continue;
        // One child that is enabled and passes GuiOpaque is enough, as the scale belongs to the
        // root; the loop ends there. With none shown, the scale is left alone until one appears.
        if (!GUIExtensions::GuiOpaque(child->GetComponent<Vantor::CanvasGroup>())) continue;
        const std::pair<float, float> next = Scale(scale.get());
        // Each value is written only when it has changed, so an unchanged screen does not touch
        // the canvas every frame.
        if (!Vantor::Mathf::Approximately(next.first, last.first)) root->SetScaleFactor(next.first);
        if (!Vantor::Mathf::Approximately(next.second, last.second)) root->SetReferencePixelsPerUnit(next.second);
        last = next;
        return;
    }
}

}  // namespace Quorvik::Engine
