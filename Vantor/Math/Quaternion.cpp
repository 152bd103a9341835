/*
 * Builds rotations from Euler angles, axes and directions, reads them back as angles, and blends
 * between two of them. Euler composes three AngleAxis turns; LookRotation builds a basis for
 * FromBasis, or hands over to FromToRotation when the basis cannot be formed. Degenerate input,
 * such as a zero axis or a zero quaternion, yields identity rather than NaN. Angles are degrees at
 * the interface and radians inside, and much of the trigonometry runs in double before narrowing
 * to float. No state is kept between calls.
 */
#include "Vantor/Math/Quaternion.h"

#include <cmath>

namespace Vantor {
namespace {

// fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here. A tiny negative
// remainder can round to exactly 360 when 360 is added, which the second test brings back to 0.
double Wrap360(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    if (r >= 360.0) r -= 360.0;
    return r;
}

// Rotation from an orthonormal basis given as matrix columns.
Quaternion FromBasis(Vector3 c0, Vector3 c1, Vector3 c2) {
    double m00 = c0.x, m10 = c0.y, m20 = c0.z;
    double m01 = c1.x, m11 = c1.y, m21 = c1.z;
    double m02 = c2.x, m12 = c2.y, m22 = c2.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // For a pure rotation the trace is 4w² - 1, so a positive trace means w is large enough to
    // divide by; s is 4w. A quarter turn about y has trace 1, s 2.828, and w and y both 0.7071.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        // With a small w, the largest diagonal entry picks the largest of x, y and z, so s stays
        // well away from zero. A half turn about x has diagonal (1, -1, -1), giving s = 4 and x =
        // 1.
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    // Takes out the rounding error left by the basis and by the narrowing to float.
    return Quaternion::Normalize(
        {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

}  // namespace

// eulerAngles() solves for exactly this product, so the order here and the formulas there must
// change together.
Quaternion Quaternion::Euler(float x, float y, float z) {
    // Applied z first, then x, then y.
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

// The axis need not be unit length, since the sine is divided by its magnitude. 90 degrees about
// (0, 2, 0) gives s = 0.7071 / 2, so y and w both end at 0.7071.
Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    float m = axis.magnitude();
    if (m < Vector3::kEpsilon) return identity;
    double half = static_cast<double>(angle) * (3.14159265358979323846 / 180.0) * 0.5;
    double s = std::sin(half) / m;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

// Rebuilds the matrix entries it needs and reads the angles from them: m12 is -sin x, m02 / m22 is
// tan y and m10 / m11 is tan z.
Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    constexpr double toDeg = 180.0 / 3.14159265358979323846;
    double sx = -m12;
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    if (sx > 1.0) sx = 1.0;
    if (sx < -1.0) sx = -1.0;
    double ex, ey, ez;
    // Close to 90 degrees of x, cos x nears zero and both arguments of each atan2 below vanish
    // with it, leaving y and z undefined.
    if (std::fabs(sx) < 0.9999995) {
        ex = std::asin(sx);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: put the whole turn into y.
        ex = sx > 0 ? 3.14159265358979323846 / 2.0 : -3.14159265358979323846 / 2.0;
        // With z fixed at 0 the first matrix column is (cos y, 0, -sin y), which still determines
        // y.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {static_cast<float>(Wrap360(ex * toDeg)), static_cast<float>(Wrap360(ey * toDeg)),
            static_cast<float>(Wrap360(ez * toDeg))};
}

// The angle is twice the arc cosine of w, so it runs from 0 to 360. For (0, 0.7071, 0, 0.7071) it
// is 90 with the axis (0, 1, 0).
void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    double cw = q.w;
    if (cw > 1.0) cw = 1.0;
    if (cw < -1.0) cw = -1.0;
    angle = static_cast<float>(2.0 * std::acos(cw) * (180.0 / 3.14159265358979323846));
    double s = std::sqrt(1.0 - cw * cw);
    // s is the sine of the half angle. Near 0 or 360 degrees it vanishes and the axis is
    // arbitrary, so a fixed unit axis is returned instead of dividing.
    if (s < 0.0001) {
        axis = Vector3::right;
    } else {
        axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    if (forward.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) return identity;
    Vector3 f = forward.normalized();
    Vector3 r = Vector3::Cross(upwards, f);
    // The cross product vanishes when upwards is zero or parallel to forward, so no right vector
    // exists.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    r = r.normalized();
    // Recomputing up from the other two axes makes the basis orthonormal even when upwards was not
    // perpendicular to forward.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    Vector3 a = fromDirection.normalized();
    Vector3 b = toDirection.normalized();
    // normalized() returns a zero vector for very short input, which has no direction to turn.
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    float d = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    if (d > 1.0f - 1e-6f) return identity;
    if (d < -1.0f + 1e-6f) {
        // Opposite: any axis perpendicular to a.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // When a lies along x its cross product with right is zero, so up supplies the axis
        // instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    // This axis is not unit length; AngleAxis divides the length out.
    Vector3 axis = Vector3::Cross(a, b);
    return AngleAxis(Mathf::Acos(d) * Mathf::Rad2Deg, axis);
}

// Dividing the conjugate by the squared length inverts quaternions of other than unit length too:
// w = 2 alone gives w = 0.5.
Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n <= 0.0f) return identity;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = Mathf::Sqrt(Dot(q, q));
    if (m < Mathf::Epsilon) return identity;
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps Acos in its domain.
    // The dot is the cosine of half the angle, hence the doubling below. Differences under about
    // 0.16 degrees are reported as exactly 0.
    float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return d > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = Dot(a, b);
    double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    // Negating b leaves its rotation unchanged but makes the blend take the shorter arc.
    if (d < 0.0) {
        d = -d;
        bx = -bx; by = -by; bz = -bz; bw = -bw;
    }
    double s0, s1;
    // For nearly equal rotations sinTheta approaches zero, so linear weights are used and the
    // final Normalize restores unit length. This branch also catches a dot rounded above 1, which
    // acos could not take.
    if (d > 0.9995) {
        s0 = 1.0 - t;
        s1 = t;
    } else {
        double theta = std::acos(d);
        double sinTheta = std::sin(theta);
        s0 = std::sin((1.0 - t) * theta) / sinTheta;
        s1 = std::sin(t * theta) / sinTheta;
    }
    return Normalize({static_cast<float>(s0 * a.x + s1 * bx), static_cast<float>(s0 * a.y + s1 * by),
                      static_cast<float>(s0 * a.z + s1 * bz), static_cast<float>(s0 * a.w + s1 * bw)});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Blends along a straight line and renormalises, which is cheaper than SlerpUnclamped but does not
// turn at a constant rate. The sign picks the shorter arc.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero.
    if (angle == 0.0f) return to;
    // Turns the step into a fraction of the whole angle: 30 of 90 degrees is t = 1/3. The cap at 1
    // prevents overshoot, while a negative step turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace Vantor
