/*
 * Declares a component that is also a clippable, so a rectangle mask can call it back to cull and
 * clip its renderer. Each instance owns its registration through its own clip member, and copies
 * never share it.
 */
#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/Mask/GUIMaskClip.h"
#include "Vantor/UI/IClippable.h"

namespace Quorvik::Engine {

// Puts the canvas renderer on its object under the rectangle mask above it: registered while
// maskable and active, culled when its rectangle leaves the mask's, clipped to it.
class GUIMaskable : public GUIBehaviour, public Vantor::IClippable {
public:
    GUIMaskable() = default;
    // The clip and canvasRoot are left out on purpose: a copied clip would name a mask that the
    // copy never joined.
    GUIMaskable(const GUIMaskable& other) : GUIBehaviour(other), maskable(other.maskable), canvasRenderer(other.canvasRenderer) {}
    ~GUIMaskable() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIMaskable>(*this); }

    bool Maskable() const { return maskable; }
    void Maskable(bool value);
    Vantor::CanvasRenderer* CanvasRenderer() const { return OwnComponent(canvasRenderer); }
    Vantor::Canvas* CanvasRoot() const { return canvasRoot.get(); }
    Vantor::RectMask2D* CanvasParentMask() const { return clip.Mask(); }

    Vantor::SceneObject* clippableObject() override { return sceneObject(); }
    Vantor::RectTransform* clippableRect() override { return RectTransform(); }
    void RecalculateClipping() override;
    void Cull(Vantor::Rect clipRect, bool validRect) override;
    void SetClipRect(Vantor::Rect clipRect, bool validRect) override;
    void SetClipSoftness(Vantor::Vector2 clipSoftness) override;

    void OnEditorBeforeSerialize() override;

    // Writing this field directly has no effect until the next RecalculateClipping; the setter
    // runs that at once.
    bool maskable = true;

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnVantorBeforeTransformParentChanged(bool active) override;
    void OnVantorCanvasHierarchyChanged(bool active) override;

    // Mutable, so that the const CanvasRenderer() can hand OwnComponent a writable reference.
    mutable Vantor::Ref<Vantor::CanvasRenderer> canvasRenderer;
    // Null until awake; Cull measures the element's rectangle against it.
    Vantor::Ref<Vantor::Canvas> canvasRoot;

private:
    GUIMaskClip clip;
};

}  // namespace Quorvik::Engine
