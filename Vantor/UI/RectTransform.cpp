/*
 * Works out a rectangle's size from its chain of parents on demand and carries changes of size
 * downwards. No current size is stored, so a change has to be measured before it is made and the
 * old size passed to Resized, which compares, notifies and recurses.
 */
#include "Vantor/UI/RectTransform.h"

#include <utility>
#include <vector>

#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/UIBehaviour.h"

namespace Vantor {

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    if (auto* parentRect = dynamic_cast<const RectTransform*>(parent())) {
        Vector2 span = parentRect->rect().size();
        // Under a parent 400 wide, anchors 0 to 1 with a delta of -20 give 380; equal anchors
        // leave just the delta.
        size = size + Vector2::Scale(span, anchorMax_ - anchorMin_);
    }
    return Rect(Vector2(-pivot_.x * size.x, -pivot_.y * size.y), size);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 span;
    if (auto* parentRect = dynamic_cast<const RectTransform*>(parent())) span = parentRect->rect().size();
    Vector2 delta = sizeDelta_;
    // Solves rect() for the delta: a length of 300 under a parent of 400 with anchors 0 to 1 needs
    // -100.
    delta[i] = size - span[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::Resized(Vector2 before) {
    if (rect().size() == before) return;
    MarkChanged();
    std::vector<std::pair<Ref<RectTransform>, Vector2>> below;
    // The children's old sizes are rebuilt from the old size here, before listeners run, since
    // their rect() already answers with the new one.
    for (int32_t i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i)))
            below.emplace_back(child, child->sizeDelta_ + Vector2::Scale(before, child->anchorMax_ - child->anchorMin_));
    Ref<RectTransform> self(this);
    UIBehaviour::NotifyOn(sceneObject(), &UIBehaviour::OnRectTransformDimensionsChange);
    // A listener may have destroyed this rectangle, and then no member may be touched; children
    // that died or moved to another parent are skipped below.
    if (!self) return;
    for (auto& [child, size] : below)
        if (RectTransform* at = child.get(); at != nullptr && at->parent() == this) at->Resized(size);
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    Rect r = rect();
    corners[0] = Vector3(r.x, r.y, 0);
    corners[1] = Vector3(r.x, r.y + r.height, 0);
    corners[2] = Vector3(r.x + r.width, r.y + r.height, 0);
    corners[3] = Vector3(r.x + r.width, r.y, 0);
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    Matrix4x4 world = localToWorldMatrix();
    for (auto& corner : corners) corner = world.MultiplyPoint3x4(corner);
}

}  // namespace Vantor
