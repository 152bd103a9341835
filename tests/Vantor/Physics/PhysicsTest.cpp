/*
 * Casts rays and boxes at a few placed colliders and checks hit count, distance, point and normal.
 * The queries write into an array owned by the caller and return how many entries they filled, so
 * entries past that count say nothing. No frame is stepped: colliders can be found as soon as they
 * are placed.
 */
#include "Vantor/Physics/Physics.h"

#include <gtest/gtest.h>

#include <array>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Physics/Collider.h"

namespace Vantor {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Physics"));
    }
    void TearDown() override { Player::Reset(); }
    // Returns the collider, so tests can compare it with the one a hit names.
    BoxCollider* Box(Vector3 at, Vector3 size = Vector3::one) {
        auto* object = SceneObject::Create("box");
        object->transform()->SetPosition(at);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
};

TEST_F(PhysicsTest, RayHitsTheNearFaceWithItsNormal) {
    auto* box = Box(Vector3(5, 0, 0), Vector3(2, 2, 2));
    std::array<RaycastHit, 4> hits;
    // The direction has length 3, yet the distance is in world units: the box is 2 wide around x =
    // 5, so its near face is at 4.
    ASSERT_EQ(Physics::RaycastNonAlloc(Ray(Vector3(0, 0, 0), Vector3(3, 0, 0)), hits), 1);
    EXPECT_EQ(hits[0].collider, box);
    EXPECT_FLOAT_EQ(hits[0].distance, 4.0f);
    EXPECT_EQ(hits[0].point, Vector3(4, 0, 0));
    EXPECT_EQ(hits[0].normal, Vector3(-1, 0, 0));
    // The near face at 4 lies just past the limit of 3.9.
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray(Vector3(0, 0, 0), Vector3(1, 0, 0)), hits, 3.9f), 0);
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray(Vector3(5, 0, 0), Vector3(1, 0, 0)), hits), 0);  // from inside
    // The mask ~1 leaves out layer 0, where the box is.
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray(Vector3(0, 0, 0), Vector3(1, 0, 0)), hits, 10, ~1), 0);
}

TEST_F(PhysicsTest, BoxCastSweepsItsSizeAndStartsOverlappingAtZero) {
    auto* box = Box(Vector3(0, -3, 0));
    std::array<RaycastHit, 4> hits;
    // The second argument is half the size: the cast box reaches down to -1 and the target's top
    // is at -2.5, so it travels 1.5.
    ASSERT_EQ(Physics::BoxCastNonAlloc(Vector3::zero, Vector3(1, 1, 1), Vector3(0, -1, 0), hits), 1);
    EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
    EXPECT_EQ(hits[0].collider, box);
    // Starting at y = -2 it already spans -3 to -1 and overlaps the target, which counts as a hit
    // at distance 0.
    ASSERT_EQ(Physics::BoxCastNonAlloc(Vector3(0, -2, 0), Vector3(1, 1, 1), Vector3(0, -1, 0), hits), 1);
    EXPECT_FLOAT_EQ(hits[0].distance, 0.0f);
    // A box turned 45 degrees reaches further sideways.
    Box(Vector3(1.5f, 0, 3), Vector3(1, 1, 1));
    // Unturned, the stick reaches 0.1 sideways and passes the box, whose side is at x = 1. Turned
    // by 45 degrees, its corner reaches (2 + 0.1) * 0.707, about 1.48, and hits.
    const Vector3 stick(0.1f, 0.1f, 2);
    EXPECT_EQ(Physics::BoxCastNonAlloc(Vector3(0, 0, -3), stick, Vector3(0, 0, 1), hits, Quaternion::identity, 20, 1),
              0);
    EXPECT_EQ(Physics::BoxCastNonAlloc(Vector3(0, 0, -3), stick, Vector3(0, 0, 1), hits, Quaternion::Euler(0, 45, 0),
                                       20, 1),
              1);
}

TEST_F(PhysicsTest, BufferBoundsTheHits) {
    // Five boxes stand on the ray at x = 3, 5, 7, 9 and 11, but the count stops at the array's
    // three entries and nothing is written past its end.
    for (int i = 0; i < 5; ++i) Box(Vector3(static_cast<float>(3 + 2 * i), 0, 0));
    std::array<RaycastHit, 3> hits;
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray(Vector3::zero, Vector3(1, 0, 0)), hits), 3);
}

}  // namespace
}  // namespace Vantor
