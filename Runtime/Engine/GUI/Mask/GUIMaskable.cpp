/*
 * Ties a component's life to its mask registration: enabling, disabling, parent or canvas changes
 * and the maskable switch all lead to RecalculateClipping. The culling and clipping calls are
 * passed to the clip helper with this component's renderer.
 */
#include "Runtime/Engine/GUI/Mask/GUIMaskable.h"

namespace Quorvik::Engine {

// Leaves the mask so that it keeps no pointer to a destroyed clippable; the null renderer skips
// the un-culling.
GUIMaskable::~GUIMaskable() { clip.Release(this, nullptr); }

void GUIMaskable::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    canvasRenderer = GetComponent<Vantor::CanvasRenderer>();
}

void GUIMaskable::Maskable(bool value) {
    maskable = value;
    RecalculateClipping();
}

// A false condition makes the same call leave the mask, so enabling and disabling can share it.
void GUIMaskable::RecalculateClipping() { clip.Recalculate(this, maskable && IsActive(), CanvasRenderer()); }

void GUIMaskable::Cull(Vantor::Rect clipRect, bool validRect) {
    GUIMaskClip::Cull(CanvasRenderer(), RectTransform(), canvasRoot.get(), clipRect, validRect);
}

void GUIMaskable::SetClipRect(Vantor::Rect clipRect, bool validRect) {
    GUIMaskClip::SetClipRect(CanvasRenderer(), clipRect, validRect);
}

void GUIMaskable::SetClipSoftness(Vantor::Vector2 clipSoftness) {
    GUIMaskClip::SetClipSoftness(CanvasRenderer(), clipSoftness);
}

GUIBehaviour::Event GUIMaskable::OnLifecycleAwake() {
    canvasRoot = GetComponentInParent<Vantor::Canvas>(true);
    return GUIBehaviour::OnLifecycleAwake();
}

void GUIMaskable::OnLifecycleEnable(bool refresh) {
    RecalculateClipping();
    GUIBehaviour::OnLifecycleEnable(refresh);
}

void GUIMaskable::OnLifecycleDisable(bool refresh) {
    RecalculateClipping();
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIMaskable::OnVantorBeforeTransformParentChanged(bool active) {
    // An inactive component can skip this, since enabling it recalculates anyway.
    if (active) RecalculateClipping();
}

void GUIMaskable::OnVantorCanvasHierarchyChanged(bool active) {
    if (active) RecalculateClipping();
}

}  // namespace Quorvik::Engine
