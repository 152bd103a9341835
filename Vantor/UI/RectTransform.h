#pragma once

#include <array>
#include <cstdint>

#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"

namespace Vantor {

// An interface rectangle. Its size comes from the parent rectangle between the anchors plus
// the size delta; the rectangle sits around the pivot at the transform's local position
// (the anchored position is kept as set and does not move it in this model). A change of size
// reaches the interface components of the rectangle and of every rectangle below it whose
// size follows.
class RectTransform : public Transform {
public:
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value) { Resize([&] { anchorMin_ = value; }); }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value) { Resize([&] { anchorMax_ = value; }); }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 value) {
        anchoredPosition_ = value;
        MarkChanged();
    }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value) { Resize([&] { sizeDelta_ = value; }); }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value) {
        pivot_ = value;
        MarkChanged();
    }

    // Makes the rectangle that long along the axis by its size delta, the anchors kept.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In local space: (-pivot * size, size).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

protected:
    void ParentChanging() override { sizeBefore_ = rect().size(); }
    void ParentChanged() override { Resized(sizeBefore_); }

private:
    // Every change of size tells the interface components of this rectangle, and of each
    // rectangle below whose size follows it.
    template <class Change>
    void Resize(Change change) {
        const Vector2 before = rect().size();
        change();
        Resized(before);
    }
    void Resized(Vector2 before);

    Vector2 sizeBefore_;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace Vantor
