#pragma once

#include <bit>
#include <cstdint>

#include "Vantor/Math/Vector3.h"

namespace Vantor {

// An axis-aligned box: centre and extents (half the size). Built from a centre and a size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMin(Vector3 value) { SetMinMax(value, max()); }
    void SetMax(Vector3 value) { SetMinMax(min(), value); }
    void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // The size grows by amount on every axis.
    void Expand(float amount) {
        amount *= 0.5f;
        extents += Vector3(amount, amount, amount);
    }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& bounds) {
        Encapsulate(bounds.center - bounds.extents);
        Encapsulate(bounds.center + bounds.extents);
    }
    // Inclusive of the faces.
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& b) const {
        Vector3 aLo = min(), aHi = max(), bLo = b.min(), bHi = b.max();
        return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z &&
               aHi.z >= bLo.z;
    }
    Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
    float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

// The box of points taken one by one, the first starting it at zero size and each next one
// encapsulated, bit for bit as that loop gives it. A point within min and max only rebuilds the
// box from them; once that gives back the same box (`settled`), such points change nothing.
class BoundsAccumulator {
public:
    void Add(Vector3 point) {
        // Most points of a mesh fall within a settled box: those only compare.
        if (settled && Same(Vector3::Min(low, point), low) && Same(Vector3::Max(high, point), high)) return;
        Grow(point);
    }
    bool Empty() const { return empty; }
    // An empty box when no point was added.
    const Bounds& Result() const { return box; }

private:
    void Grow(Vector3 point) {
        if (empty) {
            box = Bounds(point, Vector3());
            empty = false;
        } else {
            const Vector3 lo = Vector3::Min(low, point), hi = Vector3::Max(high, point);
            if (!Same(lo, low) || !Same(hi, high)) {
                box.SetMinMax(lo, hi);  // what Encapsulate does, low and high being min and max
            } else {
                if (settled) return;
                Bounds again = box;
                again.SetMinMax(low, high);
                settled = Same(again.center, box.center) && Same(again.extents, box.extents);
                if (settled) return;
                box = again;
            }
        }
        low = box.min();
        high = box.max();
        settled = false;
    }
    // Bit for bit, component by component, without a trip through memory.
    static bool Same(const Vector3& a, const Vector3& b) {
        const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
        return ((bits(a.x) ^ bits(b.x)) | (bits(a.y) ^ bits(b.y)) | (bits(a.z) ^ bits(b.z))) == 0;
    }

    Bounds box;
    Vector3 low, high;
    bool empty = true;
    bool settled = false;
};

}  // namespace Vantor
