#pragma once

#include <array>
#include <vector>

#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector3.h"

namespace Vantor {

// A cubic Bezier spline through knots, evaluated by normalised arc length. Knots added in the
// auto-smooth mode get tangents along their neighbours' chord scaled by the tension; Prepare()
// builds the arc-length table that Length() and Evaluate() read.
class Spline {
public:
    enum class TangentMode { Linear, AutoSmooth };
    struct Knot {
        Vector3 position;
        Vector3 tangentIn;
        Vector3 tangentOut;
        Quaternion rotation = Quaternion::identity;
    };

    void Add(const Knot& knot, TangentMode mode, float tension);
    void Clear();
    void Prepare();
    int Count() const { return static_cast<int>(knots_.size()); }
    const std::vector<Knot>& Knots() const { return knots_; }
    // 0 for fewer than two knots.
    float Length() const { return length_; }
    // At t of the length (clamped to 0..1): position, unit tangent and up vector. An empty
    // spline gives zero, forward and up; a single knot its position.
    void Evaluate(float t, Vector3& position, Vector3& tangent, Vector3& up) const;

private:
    static constexpr int Samples = 16;
    void Smooth();
    // The Bezier control points of a segment.
    std::array<Vector3, 4> Controls(int segment) const;
    Vector3 Point(int segment, float u) const;
    Vector3 Derivative(int segment, float u) const;

    std::vector<Knot> knots_;
    std::vector<TangentMode> modes_;
    std::vector<float> tensions_;
    // Cumulative length at each sample, Samples per segment, starting with 0.
    std::vector<float> table_;
    float length_ = 0.0f;
    bool prepared_ = false;
};

}  // namespace Vantor
