/*
 * Does the larger matrix work: composing transforms, multiplying, inverting, and splitting a
 * matrix back into scale and rotation. Elements lie at m[column * 4 + row], so the first three
 * columns hold the transformed axes and m[12] to m[14] the translation. TRS scales the columns
 * that Rotate produces, and rotation undoes that by dividing them by the lengths from lossyScale.
 */
#include "Vantor/Math/Matrix4x4.h"

#include <cmath>

namespace Vantor {

void Matrix4x4::SetColumn(int i, Vector4 v) {
    m[i * 4] = v.x;
    m[i * 4 + 1] = v.y;
    m[i * 4 + 2] = v.z;
    m[i * 4 + 3] = v.w;
}

void Matrix4x4::SetRow(int i, Vector4 v) {
    // A row's elements lie four apart, one in each column.
    m[i] = v.x;
    m[4 + i] = v.y;
    m[8 + i] = v.z;
    m[12 + i] = v.w;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion in double, so near-singular scale stays usable.
    double a[16], inv[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    // inv collects the adjugate, the transposed cofactors, in the same layout as m; dividing it by
    // the determinant gives the inverse.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing the four cofactors already in the first row of inv.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // r is still all zeros here. The test is for exactly zero, so a tiny but finite determinant is
    // still inverted.
    if (det == 0.0 || !std::isfinite(det)) return r;
    double invDet = 1.0 / det;
    // Narrows to float only after the scaling, so the intermediate products keep double precision.
    for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] * invDet);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

float Matrix4x4::determinant() const {
    const Matrix4x4& a = *this;
    // The 3x3 determinant of rows 1 to 3 in the three given columns; the return below expands
    // along row 0 with alternating signs.
    auto minor3 = [&](int c0, int c1, int c2) {
        return a(1, c0) * (a(2, c1) * a(3, c2) - a(2, c2) * a(3, c1)) -
               a(1, c1) * (a(2, c0) * a(3, c2) - a(2, c2) * a(3, c0)) +
               a(1, c2) * (a(2, c0) * a(3, c1) - a(2, c1) * a(3, c0));
    };
    return a(0, 0) * minor3(1, 2, 3) - a(0, 1) * minor3(0, 2, 3) + a(0, 2) * minor3(0, 1, 3) -
           a(0, 3) * minor3(0, 1, 2);
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 c0(m[0], m[1], m[2]), c1(m[4], m[5], m[6]), c2(m[8], m[9], m[10]);
    // A negative triple product means the axes are mirrored. The matrix cannot tell which axis was
    // flipped, so x always takes the sign: a scale of (1, -2, 3) comes back as (-1, 2, 3).
    float sign = Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f ? -1.0f : 1.0f;
    return {c0.magnitude() * sign, c1.magnitude(), c2.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    Vector3 s = lossyScale();
    Vector3 f(m[8], m[9], m[10]), u(m[4], m[5], m[6]);
    // Forward and up are enough to fix the rotation, and their scales are plain lengths, so the
    // mirror sign on x does not reach them. A zero-length axis is left undivided to avoid NaN.
    if (s.z != 0.0f) f = f / s.z;
    if (s.y != 0.0f) u = u / s.y;
    return Quaternion::LookRotation(f, u);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // For an affine matrix w is 1 and this changes nothing; under a perspective matrix it brings
    // the point back to w = 1.
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, without
    // the full product. Points are therefore scaled, then rotated, then moved: with no rotation,
    // position (5, 0, 0) and scale 2, the point (1, 0, 0) lands at x = 7.
    for (int i = 0; i < 3; ++i) {
        r.m[i] *= s.x;
        r.m[4 + i] *= s.y;
        r.m[8 + i] *= s.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 r = identity;
    r.m[12] = v.x;
    r.m[13] = v.y;
    r.m[14] = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    // Doubling up front makes each product below the 2xy or 2wz the formula needs. The quaternion
    // must have unit length for the result to be a pure rotation. A quarter turn about z has z = w
    // = 0.7071, so zz and wz are about 1 and the x axis maps onto y.
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 r;
    r(0, 0) = 1.0f - (yy + zz);
    r(1, 0) = xy + wz;
    r(2, 0) = xz - wy;
    r(0, 1) = xy - wz;
    r(1, 1) = 1.0f - (xx + zz);
    r(2, 1) = yz + wx;
    r(0, 2) = xz + wy;
    r(1, 2) = yz - wx;
    r(2, 2) = 1.0f - (xx + yy);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    // Starts from zeros, so only the diagonal needs writing.
    Matrix4x4 r;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    r(3, 3) = 1.0f;
    return r;
}

// The right-hand matrix acts first on a point: (A * B) * p equals A * (B * p). Swapping the
// operands generally changes the result.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += lhs(row, k) * rhs(k, col);
            r(row, col) = s;
        }
    return r;
}

// Keeps w and does no divide, unlike MultiplyPoint; a vector with w = 0 is unaffected by the
// translation column.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

}  // namespace Vantor
