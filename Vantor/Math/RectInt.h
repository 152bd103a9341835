/*
 * Describes an integer rectangle by a stored corner and a size that may be negative. The edge
 * getters sort the two ends of each axis, so Contains and Overlaps work on flipped rectangles
 * without a separate mode. position() and size() return the raw fields, which differ from min()
 * and the extent when a size is negative.
 */
#pragma once

#include <cstdint>

#include "Vantor/Math/Vector2Int.h"

namespace Vantor {

// An integer rectangle; xMin/xMax order the edges, so a negative width still has xMin <= xMax.
struct RectInt {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int32_t x_, int32_t y_, int32_t width_, int32_t height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr RectInt(Vector2Int position, Vector2Int size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    Vector2Int position() const { return {x, y}; }
    Vector2Int size() const { return {width, height}; }
    // Dividing by 2.0f keeps the half: x 1 with width 3 has its centre at 2.5.
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // For x 5 and width -3 the ends are 5 and 2, so xMin() is 2 and xMax() is 5. The sum x + width
    // must fit in 32 bits.
    int32_t xMin() const { return x < x + width ? x : x + width; }
    int32_t yMin() const { return y < y + height ? y : y + height; }
    int32_t xMax() const { return x > x + width ? x : x + width; }
    int32_t yMax() const { return y > y + height ? y : y + height; }
    Vector2Int min() const { return {xMin(), yMin()}; }
    Vector2Int max() const { return {xMax(), yMax()}; }
    // The upper edge is read before x changes. From x 5 and width -3, SetXMin(1) keeps the edge at
    // 5 and leaves x 1 and width 4.
    void SetXMin(int32_t value) { int32_t old = xMax(); x = value; width = old - x; }
    void SetYMin(int32_t value) { int32_t old = yMax(); y = value; height = old - y; }
    // The width is measured from the stored x, not from xMin().
    void SetXMax(int32_t value) { width = value - x; }
    void SetYMax(int32_t value) { height = value - y; }
    // The corner is stored first because the sizes are measured from it: (1, 2) to (4, 6) gives
    // size (3, 4).
    void SetMinMax(Vector2Int min, Vector2Int max) { x = min.x; y = min.y; width = max.x - x; height = max.y - y; }

    // Min edges inclusive, max edges exclusive.
    bool Contains(Vector2Int p) const { return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax(); }
    // Strict comparisons mean that sharing an edge is not an overlap.
    bool Overlaps(const RectInt& other) const {
        return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() && other.yMax() > yMin();
    }

    // Compares the raw fields, so two rectangles covering the same cells from opposite corners are
    // unequal.
    friend constexpr bool operator==(const RectInt& a, const RectInt& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const RectInt& a, const RectInt& b) { return !(a == b); }
};

}  // namespace Vantor
