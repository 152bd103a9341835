#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/CanvasScaler.h"

namespace Quorvik::Engine {

// The root of an interface canvas: keeps the canvas off until the interface under it is up,
// brings up its children and template, and keeps the scale in step with the screen. The
// interface launcher waits for every one of them to finish its start.
class GUICanvas : public GUIBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUICanvas>(*this); }
    Vantor::Ref<Vantor::CanvasScaler> scale;
    Vantor::Ref<Vantor::SceneObject> templateObject;
    std::pair<float, float> last{0.0f, 0.0f};
    std::vector<Vantor::Ref<Vantor::Canvas>> canvases;

    GUICanvas() = default;
    // A copy keeps the scene data; its start and subscriptions start over.
    GUICanvas(const GUICanvas& other) : GUIBehaviour(other), scale(other.scale), templateObject(other.templateObject) {}

    // Installs the launcher's probe: a root carries a GUICanvas, and whether its start has ended.
    static void RegisterTypes();
    static bool Probe(Vantor::SceneObject* root, bool& started);
    // The scale factor and reference pixels-per-unit the scaler gives for the current screen.
    static std::pair<float, float> Scale(const Vantor::CanvasScaler* scaler);

    bool StartEnded() const { return startEnded; }
    void OnEditorBeforeSerialize() override;

protected:
    Vantor::Task<bool> LifecycleStart() override;
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    Vantor::Task<bool> StartRoutine();
    void ApplyScale();
    void BeforeRender();

    bool startEnded = false;
    uint64_t handleRender = 0;
};

}  // namespace Quorvik::Engine
