/*
 * Finds a canvas's root, reports its switching on or off to the interface components below, and
 * runs the frame's canvas step.
 */
#include "Vantor/UI/Canvas.h"

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/UI/ClipperRegistry.h"
#include "Vantor/UI/Display.h"
#include "Vantor/UI/UIBehaviour.h"

namespace Vantor {

void Canvas::SetScaleFactor(float value) {
    // Counted even when the value is unchanged.
    scaleFactor_ = value;
    ++scaleFactorSets_;
}

void Canvas::SetReferencePixelsPerUnit(float value) {
    referencePixelsPerUnit_ = value;
    ++referencePixelsPerUnitSets_;
}

void Canvas::OnEnable() { UIBehaviour::NotifyBelow(sceneObject(), &UIBehaviour::OnCanvasHierarchyChanged, below_); }

void Canvas::OnDisable() { UIBehaviour::NotifyBelow(sceneObject(), &UIBehaviour::OnCanvasHierarchyChanged, below_); }

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Goes on past the first canvas found, since each higher one replaces it and the topmost wins.
    for (Transform* at = transform() ? transform()->parent() : nullptr; at != nullptr; at = at->parent())
        if (auto* canvas = at->GetComponent<Canvas>()) root = canvas;
    return root;
}

Vector2 Canvas::renderingDisplaySize() const {
    // Copied, because displays() returns a temporary list and a reference into it would dangle.
    // The list always holds the device's screen.
    auto screen = Display::displays().front();
    return {static_cast<float>(screen.renderingWidth), static_cast<float>(screen.renderingHeight)};
}

void Canvas::RenderCanvases() {
    // Clippers registered by these subscribers still take part in this frame's pass.
    willRenderCanvases.Invoke();
    ClipperRegistry::Cull();
}

}  // namespace Vantor
