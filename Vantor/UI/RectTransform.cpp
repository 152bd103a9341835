#include "Vantor/UI/RectTransform.h"

namespace Vantor {

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    if (auto* parentRect = dynamic_cast<const RectTransform*>(parent())) {
        Vector2 span = parentRect->rect().size();
        size = size + Vector2::Scale(span, anchorMax_ - anchorMin_);
    }
    return Rect(Vector2(-pivot_.x * size.x, -pivot_.y * size.y), size);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 span;
    if (auto* parentRect = dynamic_cast<const RectTransform*>(parent())) span = parentRect->rect().size();
    Vector2 delta = sizeDelta_;
    delta[i] = size - span[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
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
