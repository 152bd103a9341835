/*
 * A 4x4 transform matrix with element access, builders, decomposition and three ways to apply it
 * to a Vector3. Which one to call depends on the matrix and the input: MultiplyPoint divides by w,
 * MultiplyPoint3x4 ignores the bottom row, and MultiplyVector also leaves out the translation.
 */
#pragma once

#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Math/Vector4.h"

namespace Vantor {

// A 4x4 matrix stored by columns; points are column vectors (M * p).
struct Matrix4x4 {
    // Sixteen zeros by default, not the identity; code that fills in only some elements relies on
    // this.
    float m[16] = {};

    constexpr Matrix4x4() = default;
    // Takes columns, not rows, so a translation goes in c3.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    // Defined after the struct, where the type is complete and can be constexpr.
    static const Matrix4x4 identity, zero;

    // (1, 3) reads m[13], the y translation; the single-index operator uses the raw storage order
    // instead.
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator[](int index) const { return m[index]; }
    float& operator[](int index) { return m[index]; }

    Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
    void SetColumn(int i, Vector4 v);
    void SetRow(int i, Vector4 v);
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // The zero matrix when singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    // Approximate, as the comparison is, so a matrix very close to identity also passes.
    bool isIdentity() const { return *this == identity; }
    // Measured from the lengths of the first three columns, so any shear is not reported.
    Vector3 lossyScale() const;
    Quaternion rotation() const;

    // With the projective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine part only. Inline: meshes are merged point by point.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        // Correct only when the bottom row is (0, 0, 0, 1); a projection matrix needs
        // MultiplyPoint.
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Rotation and scale only.
    Vector3 MultiplyVector(Vector3 vector) const;

    // Applies scale first, then rotation, then translation.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 vector);
    static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.inverse(); }

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    friend Vector4 operator*(const Matrix4x4& lhs, Vector4 v);
    // Column by column, with the vectors' approximate equality.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 4; ++i)
            if (a.GetColumn(i) != b.GetColumn(i)) return false;
        return true;
    }
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0),
                                               Vector4(0, 0, 0, 1)};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace Vantor
