/*
 * Describes a float rectangle by one corner and a size, and derives its edges, corners and centre
 * on demand. The edges are not sorted: with a negative size the max edge lies below the min edge.
 * Plain Contains and Overlaps therefore suit sizes that are not negative, while the overloads
 * taking allowInverse also handle flipped rectangles. Setters write the same four fields, so the
 * order of calls can matter.
 */
#pragma once

#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {

// A 2D rectangle: position (x, y) and size (width, height); the size may be negative.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    // The edges are taken as given: xmin above xmax yields a negative width. (1, 2, 4, 6) gives
    // position (1, 2) and size (3, 4).
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    Vector2 position() const { return {x, y}; }
    void SetPosition(Vector2 v) { x = v.x; y = v.y; }
    Vector2 size() const { return {width, height}; }
    // Keeps the position corner fixed, so the centre moves.
    void SetSize(Vector2 v) { width = v.x; height = v.y; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Uses the current size, so set the size before the centre when changing both.
    void SetCenter(Vector2 v) { x = v.x - width / 2.0f; y = v.y - height / 2.0f; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }
    // Moving one edge keeps the opposite edge.
    void SetXMin(float value) { float old = xMax(); x = value; width = old - x; }
    // The far edge is read before y is overwritten, because yMax() depends on y. From y 2 and
    // height 4, SetYMin(3) gives y 3 and height 3, leaving the edge at 6.
    void SetYMin(float value) { float old = yMax(); y = value; height = old - y; }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    void SetMin(Vector2 v) { SetXMin(v.x); SetYMin(v.y); }
    void SetMax(Vector2 v) { SetXMax(v.x); SetYMax(v.y); }

    // Min edges inclusive, max edges exclusive.
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // Ignores z. With allowInverse, the edge at the position is inclusive and the opposite edge
    // exclusive, whichever way the size points: x 10 with width -4 accepts 6 < p.x <= 10.
    bool Contains(Vector3 p, bool allowInverse) const {
        if (!allowInverse) return Contains(Vector2(p.x, p.y));
        bool inX = (width < 0.0f && p.x <= xMin() && p.x > xMax()) || (width >= 0.0f && p.x >= xMin() && p.x < xMax());
        bool inY = (height < 0.0f && p.y <= yMin() && p.y > yMax()) ||
                   (height >= 0.0f && p.y >= yMin() && p.y < yMax());
        return inX && inY;
    }
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    // Both rectangles are copies here, so reordering their edges leaves the caller's values alone.
    bool Overlaps(Rect other, bool allowInverse) const {
        Rect self = *this;
        if (allowInverse) {
            self = OrderMinMax(self);
            other = OrderMinMax(other);
        }
        return self.Overlaps(other);
    }

    // Compares the floats exactly, unlike the approximate equality of Vector2.
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

private:
    // Rewrites a flipped rectangle with sizes that are not negative, covering the same area. For x
    // 10 and width -4, t is 10, SetXMin(6) leaves width 0, and SetXMax(10) makes the width 4.
    static Rect OrderMinMax(Rect r) {
        // The old min edge must be saved first, since SetXMin replaces x.
        if (r.xMin() > r.xMax()) { float t = r.xMin(); r.SetXMin(r.xMax()); r.SetXMax(t); }
        if (r.yMin() > r.yMax()) { float t = r.yMin(); r.SetYMin(r.yMax()); r.SetYMax(t); }
        return r;
    }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace Vantor
