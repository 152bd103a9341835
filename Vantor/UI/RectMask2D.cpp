/*
 * Keeps the clippables that joined this mask and, when the clipping pass calls it, hands them its
 * rectangle, its softness and a cull. Enabling and disabling join and leave the clipper registry
 * first, then tell the clippables below to look for their mask again.
 */
#include "Vantor/UI/RectMask2D.h"

#include <algorithm>
#include <array>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/MaskUtilities.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {

RectMask2D::~RectMask2D() { ClipperRegistry::Unregister(this); }

void RectMask2D::AddClippable(IClippable* clippable) {
    if (clippable == nullptr || std::find(list.begin(), list.end(), clippable) != list.end()) return;
    list.push_back(clippable);
}

void RectMask2D::RemoveClippable(IClippable* clippable) {
    if (clippable == nullptr) return;
    std::erase(list, clippable);
}

Rect RectMask2D::canvasRect() const {
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    if (rect == nullptr) return {};
    Canvas* canvas = sceneObject() != nullptr ? sceneObject()->GetComponentInParent<Canvas>(false) : nullptr;
    return MaskUtilities::RectInCanvas(rect, canvas != nullptr ? canvas->rootCanvas() : nullptr);
}

void RectMask2D::PerformClipping() {
    const Rect clip = canvasRect();
    // An inactive mask or one without area still makes the calls, with valid false.
    const bool valid = IsActive() && clip.width != 0.0f && clip.height != 0.0f;
    // A clippable may leave during its calls.
    const std::vector<IClippable*> snapshot = list;
    for (IClippable* clippable : snapshot) {
        // The loop runs over a copy because list may change under it; this lookup skips a
        // clippable that left during an earlier one's calls.
        if (std::find(list.begin(), list.end(), clippable) == list.end()) continue;
        clippable->SetClipRect(clip, valid);
        clippable->SetClipSoftness(Vector2(static_cast<float>(softness.x), static_cast<float>(softness.y)));
        clippable->Cull(clip, valid);
    }
}

void RectMask2D::OnEnable() {
    ClipperRegistry::Register(this);
    MaskUtilities::Notify2DMaskStateChanged(this);
}

void RectMask2D::OnDisable() {
    ClipperRegistry::Unregister(this);
    // Its clippables find their new enclosing mask.
    const std::vector<IClippable*> snapshot = list;
    // Emptied before the calls below, so a clippable that removes itself in response finds nothing
    // to erase.
    list.clear();
    for (IClippable* clippable : snapshot) clippable->SetClipRect(Rect(), false);
    MaskUtilities::Notify2DMaskStateChanged(this);
}

}  // namespace Vantor
