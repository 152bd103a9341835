#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/UI/LayoutElement.h"

namespace Quorvik::Engine {

// Makes a layout element follow the size of a rectangle outside the layout: the preferred
// rectangle's size, seen from the target's space, becomes the target's size and preferred size.
// Changes mark it; the resize waits for the next update of the active element.
class GUILayoutPrefer : public GUIBehaviour {
public:
    GUILayoutPrefer() = default;
    GUILayoutPrefer(const GUILayoutPrefer& other) : GUIBehaviour(other), target(other.target), prefer(other.prefer) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILayoutPrefer>(*this); }

    Vantor::Ref<Vantor::LayoutElement> target;
    Vantor::Ref<Vantor::RectTransform> prefer;

    bool IsDirty() const { return isDirty; }
    int32_t Resizes() const { return resizes; }

    // Takes the layout element and the rectangle of this object when none is set.
    void OnEditorBeforeSerialize() override;
    // The editor's action: resizes at once.
    void EditorSetupPrefer();

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnVantorRectTransformDimensionsChange(bool active) override;
    void OnVantorTransformParentChanged(bool active) override;
    void OnVantorCanvasGroupChanged(bool active) override;
    void OnVantorCanvasHierarchyChanged(bool active) override;

    Vantor::Ref<Vantor::RectTransform> targetTransform;
    bool isDirty = false;

private:
    // Nothing without a target, its rectangle or the preferred rectangle.
    void Resize();

    int32_t resizes = 0;
};

}  // namespace Quorvik::Engine
