/*
 * Turns knots into cubic Bezier segments and evaluates them by distance travelled rather than by
 * the raw curve parameter. Add collects knots, Prepare fills in the smooth tangents and samples
 * each segment into a cumulative length table, and Evaluate searches that table. Adding a knot
 * makes the table stale, so Prepare must run again before Evaluate follows the curve.
 */
#include "Vantor/Math/Spline.h"

#include <algorithm>
#include <array>

namespace Vantor {

// The three vectors run in parallel, one entry per knot, and must grow together. Until Prepare
// runs again, Evaluate returns the first knot's position.
void Spline::Add(const Knot& knot, TangentMode mode, float tension) {
    knots_.push_back(knot);
    modes_.push_back(mode);
    tensions_.push_back(tension);
    prepared_ = false;
}

void Spline::Clear() {
    knots_.clear();
    modes_.clear();
    tensions_.clear();
    table_.clear();
    length_ = 0.0f;
    prepared_ = false;
}

void Spline::Smooth() {
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        if (modes_[i] != TangentMode::AutoSmooth) continue;
        // Clamping the index makes an end knot its own neighbour, so its tangent follows the chord
        // to its one real neighbour. For positions 0, 3 and 9 with tension 0.5, the middle knot
        // gets 4.5 out and -4.5 in.
        const Vector3 prev = knots_[std::max(i - 1, 0)].position;
        const Vector3 next = knots_[std::min(i + 1, n - 1)].position;
        const Vector3 chord = (next - prev) * tensions_[i];
        knots_[i].tangentOut = chord;
        knots_[i].tangentIn = -chord;
    }
}

// Tangents are offsets from their knot, not absolute points. The segment must be below Count() -
// 1.
std::array<Vector3, 4> Spline::Controls(int segment) const {
    const Knot& a = knots_[segment];
    const Knot& b = knots_[segment + 1];
    return {a.position, a.position + a.tangentOut, b.position + b.tangentIn, b.position};
}

Vector3 Spline::Point(int segment, float u) const {
    const auto c = Controls(segment);
    const float v = 1.0f - u;
    return c[0] * (v * v * v) + c[1] * (3 * v * v * u) + c[2] * (3 * v * u * u) + c[3] * (u * u * u);
}

Vector3 Spline::Derivative(int segment, float u) const {
    const auto c = Controls(segment);
    const float v = 1.0f - u;
    return (c[1] - c[0]) * (3 * v * v) + (c[2] - c[1]) * (6 * v * u) + (c[3] - c[2]) * (3 * u * u);
}

// Tangents must be settled before sampling, since Point() reads them. Lengths are sums of straight
// chords between samples, so they approximate the arc. Two segments give 33 entries: the leading 0
// and 16 each.
void Spline::Prepare() {
    Smooth();
    table_.assign(1, 0.0f);
    length_ = 0.0f;
    for (int s = 0; s + 1 < Count(); ++s) {
        Vector3 last = knots_[s].position;
        for (int i = 1; i <= Samples; ++i) {
            const Vector3 p = Point(s, static_cast<float>(i) / Samples);
            length_ += Vector3::Distance(last, p);
            table_.push_back(length_);
            last = p;
        }
    }
    prepared_ = true;
}

void Spline::Evaluate(float t, Vector3& position, Vector3& tangent, Vector3& up) const {
    up = Vector3::up;
    tangent = Vector3::forward;
    position = Vector3::zero;
    if (knots_.empty()) return;
    // Here the tangent keeps its forward default. A zero length, with all samples in one place,
    // has no distance to search.
    if (Count() == 1 || !prepared_ || length_ <= 0.0f) {
        position = knots_.front().position;
        up = knots_.front().rotation * Vector3::up;
        return;
    }
    const float target = std::clamp(t, 0.0f, 1.0f) * length_;
    // The first sample at or beyond the target distance, then linear within the sample.
    const auto it = std::lower_bound(table_.begin() + 1, table_.end(), target);
    // The search starts at the second entry, so index is at least 1 and index - 1 is valid; the
    // min keeps it inside the table.
    const int index = std::min(static_cast<int>(it - table_.begin()), static_cast<int>(table_.size()) - 1);
    const float before = table_[index - 1];
    const float span = table_[index] - before;
    // Coincident samples have no span to divide by.
    const float within = span > 0.0f ? (target - before) / span : 0.0f;
    // Entry 20 belongs to segment 19 / 16 = 1, and 19 % 16 = 3 sets u to (3 + within) / 16.
    const int segment = (index - 1) / Samples;
    const float u = (static_cast<float>((index - 1) % Samples) + within) / Samples;
    position = Point(segment, u);
    const Vector3 d = Derivative(segment, u);
    // The derivative is zero at a knot whose tangent is zero, and forward is kept there.
    if (d.magnitude() > 0.0f) tangent = d.normalized();
    up = Quaternion::Slerp(knots_[segment].rotation, knots_[segment + 1].rotation, u) * Vector3::up;
}

}  // namespace Vantor
