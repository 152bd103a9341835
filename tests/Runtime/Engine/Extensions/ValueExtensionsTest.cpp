/*
 * Checks pure value helpers for vectors, bounds and rectangles, with no scene involved. Each case
 * passes literal values and compares the returned copy, concentrating on the edges: directions too
 * short to look along, boxes with no thickness, negative sizes, and floats that do not fit an
 * integer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Runtime/Engine/Extensions/BoundsExtension.h"
#include "Runtime/Engine/Extensions/RectExtension.h"
#include "Runtime/Engine/Extensions/VectorExtension.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Bounds;
using Vantor::Quaternion;
using Vantor::Vector3;

void ExpectVector(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(VectorExtensionTest, AbsAndSetX) {
    ExpectVector(VectorExtension::ExtAbs(Vector3(-1, 2, -3)), Vector3(1, 2, 3));
    EXPECT_EQ(VectorExtension::ExtAbs(Vantor::Vector2(-0.5f, 4)), Vantor::Vector2(0.5f, 4));
    ExpectVector(VectorExtension::ExtSetX(Vector3(1, 2, 3), 9), Vector3(9, 2, 3));
}

TEST(VectorExtensionTest, LookRotationIsIdentityForATinyDirection) {
    Vector3 p(3, 4, 5);
    EXPECT_EQ(VectorExtension::ExtLookRotation(p, p), Quaternion::identity);
    // Points 0.0005 apart are treated like equal ones, because so short an offset gives no
    // dependable direction.
    EXPECT_EQ(VectorExtension::ExtLookRotation(p, p + Vector3(0.0005f, 0, 0)), Quaternion::identity);
    Quaternion right = VectorExtension::ExtLookRotation(Vector3::zero, Vector3(5, 0, 0));
    // Checks where the axes end up rather than the quaternion's components, since a quaternion and
    // its negation describe the same turn.
    ExpectVector(right * Vector3::forward, Vector3::right);
    ExpectVector(right * Vector3::up, Vector3::up);
}

TEST(BoundsExtensionTest, ExpandAndPhysicsThickness) {
    Bounds flat(Vector3(1, 1, 1), Vector3(4, 0, 2));
    // The amount is added to the full size, not to each side: 4 + 2 = 6.
    ExpectVector(BoundsExtension::ExtExpand(flat, Vector3(2, 0, 0)).size(), Vector3(6, 0, 2));
    ExpectVector(BoundsExtension::ExtExpand(flat, 1.0f).size(), Vector3(5, 1, 3));
    Bounds thick = BoundsExtension::ExtExtentsPhysics(flat);
    // The extents of flat are (2, 0, 1). Only the zero one is raised to the minimum of 0.0005; the
    // others stay.
    ExpectVector(thick.extents, Vector3(2, 0.0005f, 1));
    ExpectVector(thick.center, flat.center);
    // The argument is a lower limit for each extent: 2 stays, while 0 and 1 rise to 1.5.
    ExpectVector(BoundsExtension::ExtExtentsPhysics(flat, 1.5f).extents, Vector3(2, 1.5f, 1.5f));
    ExpectVector(BoundsExtension::ExtExtentsPhysics(flat, Vector3(3, 0.1f, 0)).extents, Vector3(3, 0.1f, 1));
    // Expansion comes first and the limit after it: the z size 2 - 4 = -2 is negative and ends at
    // 0.0005.
    ExpectVector(BoundsExtension::ExtExpandPhysics(flat, Vector3(0, 0, -4)).extents, Vector3(2, 0.0005f, 0.0005f));
    ExpectVector(BoundsExtension::ExtExpandPhysics(flat, 2.0f).extents, Vector3(3, 1, 2));
}

TEST(RectExtensionTest, Conversions) {
    Vantor::Rect rect = RectExtension::ExtToRect(Vantor::RectInt(10, 5, -4, 3));
    // For a negative width, x is the lower corner, 10 - 4 = 6, while the width itself stays -4.
    EXPECT_EQ(rect.x, 6);
    EXPECT_EQ(rect.width, -4);
    EXPECT_EQ(rect.y, 5);
    EXPECT_EQ(rect.height, 3);

    Vantor::RectInt truncated = RectExtension::ExtToRectInt(Vantor::Rect(1.9f, -1.9f, 2.5f, -0.5f));
    // Fractions are cut toward zero, so -1.9 becomes -1 and -0.5 becomes 0.
    EXPECT_EQ(truncated, Vantor::RectInt(1, -1, 2, 0));
    float nan = std::numeric_limits<float>::quiet_NaN();
    // Values beyond the integer range stop at its limits and NaN becomes 0; a bare C++ cast would
    // be undefined for these.
    EXPECT_EQ(RectExtension::ExtToRectInt(Vantor::Rect(1e20f, -1e20f, nan, 0)), Vantor::RectInt(INT32_MAX, INT32_MIN, 0, 0));

    EXPECT_EQ(RectExtension::ToVector(Vantor::Vector2Int(3, -2)), Vantor::Vector2(3, -2));
    EXPECT_EQ(RectExtension::ToVector(Vantor::Vector2(-2.7f, 2.7f)), Vantor::Vector2Int(-2, 2));
}

}  // namespace
}  // namespace Quorvik::Engine
