/*
 * Answers which masks apply to an element by climbing its parents, and tells the elements below a
 * mask when it changes by searching its subtree. RectInCanvas turns a rectangle into canvas space
 * so that rectangles can be compared there.
 */
#include "Vantor/UI/MaskUtilities.h"

#include <algorithm>
#include <array>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/IClippable.h"
#include "Vantor/UI/Mask.h"
#include "Vantor/UI/RectMask2D.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {

RectMask2D* MaskUtilities::GetRectMaskForClippable(IClippable* clippable) {
    SceneObject* object = clippable != nullptr ? clippable->clippableObject() : nullptr;
    // The climb starts at the clippable's own object, so a mask there is found before one on a
    // parent.
    for (Transform* at = object != nullptr ? object->transform() : nullptr; at != nullptr; at = at->parent())
        for (RectMask2D* mask : at->sceneObject()->GetComponents<RectMask2D>())
            if (mask->IsActive()) return mask;
    return nullptr;
}

int32_t MaskUtilities::GetStencilDepth(Transform* transform, Transform* stopAfter) {
    int32_t depth = 0;
    for (Transform* at = transform; at != nullptr; at = at->parent()) {
        for (Mask* mask : at->sceneObject()->GetComponents<Mask>()) {
            if (!mask->MaskEnabled()) continue;
            ++depth;
            // Several masks on one object count as one level.
            break;
        }
        // Tested after counting, so a mask on `stopAfter` itself is included; with null the climb
        // runs to the root.
        if (at == stopAfter) break;
    }
    return depth;
}

Rect MaskUtilities::RectInCanvas(const RectTransform* rect, const Canvas* canvas) {
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    if (canvas != nullptr)
        for (Vector3& corner : corners) corner = canvas->transform()->InverseTransformPoint(corner);
    // Seeded from a corner, not zero, so the box does not stretch to the origin. The result is
    // axis-aligned: a square of side 2 turned by 45 degrees gives a box about 2.83 wide.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

void MaskUtilities::Notify2DMaskStateChanged(Component* mask) {
    if (mask == nullptr || mask->sceneObject() == nullptr) return;
    // All components are searched because the interface is not itself a component type; the mask
    // that changed is left out.
    for (Component* each : mask->sceneObject()->GetComponentsInChildren<Component>(false))
        if (auto* clippable = dynamic_cast<IClippable*>(each); clippable != nullptr && each != mask)
            clippable->RecalculateClipping();
}

void MaskUtilities::NotifyStencilStateChanged(Component* mask) {
    if (mask == nullptr || mask->sceneObject() == nullptr) return;
    for (Component* each : mask->sceneObject()->GetComponentsInChildren<Component>(false))
        if (auto* maskable = dynamic_cast<IMaskable*>(each); maskable != nullptr && each != mask)
            maskable->RecalculateMasking();
}

}  // namespace Vantor
