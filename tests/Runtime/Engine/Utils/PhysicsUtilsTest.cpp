#include "Runtime/Engine/Utils/PhysicsUtils.h"

#include <gtest/gtest.h>

namespace Quorvik::Engine {
namespace {

using Vantor::Quaternion;
using Vantor::Vector3;

void ExpectVector(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(PhysicsUtilsTest, BoundsBoxTurnsTheSpanIntoTheRotatedFrame) {
    auto [size, rotation] = PhysicsUtils::BoundsBox(Vector3(2, 1, -4), Quaternion::identity);
    ExpectVector(size, Vector3(2, 1, 4));
    EXPECT_EQ(rotation, Quaternion::identity);

    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    auto [centre, turned, kept] = PhysicsUtils::BoundsBox(Vector3(0, 0, 0), Vector3(4, 2, 6), quarter);
    ExpectVector(centre, Vector3(2, 1, 3));
    ExpectVector(turned, Vector3(6, 2, 4));
    EXPECT_EQ(kept, quarter);

    auto [c2, s2, r2] = PhysicsUtils::BoundsBox(Vector3(0, 0, 0), Vector3(4, 2, 6), Vector3(1, 0, 0));
    ExpectVector(c2, Vector3(2, 1, 3));
    ExpectVector(s2, Vector3(6, 2, 4));
    EXPECT_EQ(r2, quarter);
    auto [c3, s3, r3] = PhysicsUtils::BoundsBox(Vector3(1, 1, 1), Vector3(3, 3, 3), Vector3::zero);
    EXPECT_EQ(r3, Quaternion::identity);  // no forward: no turn
    ExpectVector(s3, Vector3(2, 2, 2));
}

}  // namespace
}  // namespace Quorvik::Engine
