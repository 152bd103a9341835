/*
 * Copies the size of one rectangle onto a layout element, converting it between their spaces.
 * Enabling, disabling and the interface's change messages only set isDirty; OnEventUpdate then
 * does a single Resize however many changes arrived since the last one. OnLifecycleAwake must have
 * found the target's rectangle first, or Resize does nothing.
 */
#include "Runtime/Engine/GUI/GUILayoutPrefer.h"

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/MaskUtilities.h"

namespace Quorvik::Engine {

void GUILayoutPrefer::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    if (target.get() == nullptr) target = GetComponent<Vantor::LayoutElement>();
    if (prefer.get() == nullptr) prefer = RectTransform();
}

void GUILayoutPrefer::EditorSetupPrefer() {
    if (auto* log = Dev::Log()) log->Message(this, "Editor - EditorSetupPrefer");
    // Outside play OnLifecycleAwake may not have run, so the rectangle is looked up here, and only
    // when it is still unset.
    if (Vantor::LayoutElement* element = target.get(); element != nullptr && targetTransform.get() == nullptr)
        targetTransform = dynamic_cast<Vantor::RectTransform*>(element->transform());
    Resize();
}

GUIBehaviour::Event GUILayoutPrefer::OnLifecycleAwake() {
    const Event flags = GUIBehaviour::OnLifecycleAwake() | Event::Update;
    Vantor::LayoutElement* element = target.get();
    // Taken afresh from target on every awake, which also serves clones, as the copy constructor
    // leaves it out.
    targetTransform = element != nullptr ? dynamic_cast<Vantor::RectTransform*>(element->transform()) : nullptr;
    isDirty = true;
    return flags;
}

void GUILayoutPrefer::OnLifecycleEnable(bool refresh) {
    isDirty = true;
    GUIBehaviour::OnLifecycleEnable(refresh);
}

void GUILayoutPrefer::OnLifecycleDisable(bool refresh) {
    isDirty = true;
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUILayoutPrefer::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    if (isDirty) {
        Resize();
        // Cleared after Resize, so a size message raised by the resize itself does not cause
        // another one on the next update. It is cleared even when Resize returned early; the next
        // try waits for a new mark.
        isDirty = false;
    }
    GUIBehaviour::OnEventUpdate(deltaTime, unscaledDeltaTime);
}

void GUILayoutPrefer::OnVantorRectTransformDimensionsChange(bool) { isDirty = true; }
void GUILayoutPrefer::OnVantorTransformParentChanged(bool) { isDirty = true; }
void GUILayoutPrefer::OnVantorCanvasGroupChanged(bool) { isDirty = true; }
void GUILayoutPrefer::OnVantorCanvasHierarchyChanged(bool) { isDirty = true; }

void GUILayoutPrefer::Resize() {
    Vantor::LayoutElement* element = target.get();
    Vantor::RectTransform* rect = targetTransform.get();
    Vantor::RectTransform* source = prefer.get();
    if (element == nullptr || rect == nullptr || source == nullptr) return;
    const Vantor::Vector2 size = source->rect().size();
    // Through world space into the target's: a 200 x 100 source at world scale 0.5 gives 100 x 50
    // in an unscaled target, and 50 x 25 in one scaled by 2, with neither rotated.
    const Vantor::Vector3 s = rect->InverseTransformVector(source->TransformVector({size.x, size.y, 0.0f}));
    rect->SetSizeWithCurrentAnchors(Vantor::RectTransform::Axis::Vertical, s.y);
    rect->SetSizeWithCurrentAnchors(Vantor::RectTransform::Axis::Horizontal, s.x);
    // The preferred size is set along with the rectangle, so a layout that reads the element
    // arrives at the same size.
    element->SetPreferredHeight(s.y);
    element->SetPreferredWidth(s.x);
    // The mask notices go out for the source rectangle, not for the one just resized.
    Vantor::MaskUtilities::Notify2DMaskStateChanged(source);
    Vantor::MaskUtilities::NotifyStencilStateChanged(source);
    ++resizes;
}

}  // namespace Quorvik::Engine
