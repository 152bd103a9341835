/*
 * Checks how a ground component turns world points, vectors and rays into positions on its plane
 * and inside its box area, and how it answers through static lookups. Tests mostly build a ground
 * with MakeGround, query it, and compare both the returned flag and the output vector. The flag
 * and the output are separate results: a call that returns false can still have written a usable
 * point. DevCapture counts the messages logged for rays that miss, and Player::Step runs the frame
 * in which a moved box is picked up.
 */
#include "Runtime/Engine/Camera/CameraGround.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Camera/CameraScene.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Bounds;
using Vantor::Ray;
using Vantor::Vector3;

class CameraGroundTest : public SceneFixture {
protected:
    // A ground box centred at the origin with extents (5, 1, 5), or one without a collider.
    CameraGround* MakeGround(bool collider = true) {
        // The object stays inactive until groundCollider is assigned, so the component first
        // becomes active with its box in place. The Decor child exists by then too, which lets a
        // test check that children receive the ground layer.
        Vantor::SceneObject* object = Make("Ground");
        object->SetActive(false);
        Make("Decor", object);
        auto* ground = object->AddComponent<CameraGround>();
        if (collider) {
            box = object->AddComponent<Vantor::BoxCollider>();
            box->SetSize({10, 2, 10});
            ground->groundCollider = box;
        }
        object->SetActive(true);
        return ground;
    }
    // Stays null when MakeGround is called without a collider.
    Vantor::BoxCollider* box = nullptr;
};

TEST_F(CameraGroundTest, PointsResolveOnThePlaneAndTheArea) {
    CameraGround* ground = MakeGround();
    CameraGround* found = nullptr;
    ASSERT_TRUE(CameraGround::Ground(found));
    EXPECT_EQ(found, ground);
    Vector3 out;
    EXPECT_FALSE(ground->WorldPlanePosition({2, 3, 1}, out));
    ExpectNear(out, {2, 0, 1});
    // Clamping happens per axis: x goes from 8 to the box edge at 5, z stays 1, and the height
    // drops to the plane. The Reform variant below clamps the same way but keeps the height of 3.
    EXPECT_TRUE(ground->WorldGroundPosition({8, 3, 1}, out));
    ExpectNear(out, {5, 0, 1});
    EXPECT_TRUE(ground->WorldReformPosition({8, 3, 1}, out));
    ExpectNear(out, {5, 3, 1});
    Vector3 plane, area;
    EXPECT_FALSE(ground->ReformPlaneVector({3, 2, 0}, plane, area));
    ExpectNear(plane, {3, 0, 0});
    EXPECT_TRUE(ground->WorldReformVector({0, 2, 9}, out));
    ExpectNear(out, {0, 2, 5});
    // The box and everything under it is on the ground layer.
    EXPECT_EQ(ground->sceneObject()->layer(), LayerType::Ground().Index());
    EXPECT_EQ(ground->transform()->GetChild(0)->sceneObject()->layer(), LayerType::Ground().Index());
}

TEST_F(CameraGroundTest, RaysResolveAndMissesAreLogged) {
    DevCapture log;
    CameraGround* ground = MakeGround();
    Vector3 point;
    // The ray falls 10 while moving 10 forward, so it meets the plane exactly at the origin. That
    // hit lies within the area, so RayGroundPosition returns false for the same ray.
    EXPECT_TRUE(ground->RayPlanePosition(Ray({0, 10, -10}, {0, -1, 1}), point));  // inside
    ExpectNear(point, Vector3::zero);
    EXPECT_FALSE(ground->RayGroundPosition(Ray({0, 10, -10}, {0, -1, 1}), point));
    EXPECT_EQ(log.Count(), 0u);

    Vector3 plane, area;
    Ray reform;
    // The hit at x 8 lies 3 beyond the edge, so the whole ray is shifted by -3 in x, from origin 8
    // to 5, and its direction is kept.
    EXPECT_TRUE(ground->ReformRayPosition(Ray({8, 4, 2}, {0, -1, 0}), plane, area, reform));
    ExpectNear(plane, {8, 0, 2});
    ExpectNear(reform.origin, {5, 4, 2});
    ExpectNear(reform.direction, {0, -1, 0});

    // A horizontal ray resolves at the foot of its origin; one facing away behind it.
    EXPECT_TRUE(ground->RayPlanePosition(Ray({1, 3, 1}, {1, 0, 0}), point));
    ExpectNear(point, {1, 0, 1});
    ground->RayPlanePosition(Ray({1, 3, 1}, {0, 1, 0}), point);
    ExpectNear(point, {1, 0, 1});  // enter -3 lands on the plane below the origin
    const auto texts = log.Texts();
    // One message each for the horizontal and the upward ray; the earlier hits logged nothing.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("Raycast on plane must be exist <(normal:(0.00, 1.00, 0.00), distance:0.00)>"
                            "<Origin: (1.00, 3.00, 1.00), Dir: (1.00, 0.00, 0.00)>"),
              std::string::npos)
        << texts[0];
}

TEST_F(CameraGroundTest, BoundsAreSetRestoredAndFollowTheBox) {
    CameraGround* ground = MakeGround();
    // The second Bounds argument is the full size, so (4, 2, 6) reads back as extents (2, 1, 3).
    CameraGround::GroundBounds(Bounds({20, 0, 0}, {4, 2, 6}));
    Bounds now;
    CameraGround::GetGroundBounds(now);
    ExpectNear(now.center, {20, 0, 0});
    ExpectNear(now.extents, {2, 1, 3});
    CameraGround::GroundBounds();
    CameraGround::GetGroundBounds(now);
    EXPECT_EQ(now, ground->AwakeBounds());
    ExpectNear(now.extents, {5, 1, 5});

    // Raising the box moves the plane in the next frame.
    ground->transform()->SetPosition({0, 2, 0});
    Vantor::Player::Step();
    // A plane satisfies normal · point + distance = 0, so with an upward normal a height of 2
    // gives a distance of -2.
    EXPECT_NEAR(ground->PlaneBounds().distance, -2.0f, 1e-5f);
    const auto [centre, extents, rotation] = ground->BoxGround();
    ExpectNear(centre, {0, 2, 0});
    ExpectNear(extents, {5, 1, 5});
    EXPECT_FALSE(ground->transform()->hasChanged());
}

TEST_F(CameraGroundTest, WithoutAColliderEveryRayIsParallelAndBoundsStayZero) {
    DevCapture log;
    CameraGround* ground = MakeGround(false);
    Vector3 point;
    // Even a ray straight down counts as a miss here, and the output is the ray's own origin.
    EXPECT_FALSE(ground->RayPlanePosition(Ray({0, 10, 0}, {0, -1, 0}), point));
    ExpectNear(point, {0, 10, 0});
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_FALSE(ground->WorldGroundPosition(Vector3::zero, point));
    // The area has zero size, so any offset from the origin has to be clamped, while the origin
    // itself does not.
    EXPECT_TRUE(ground->WorldGroundPosition({1, 0, 0}, point));
    CameraGround::GroundBounds(Bounds({3, 0, 3}, {2, 2, 2}));
    Bounds now;
    CameraGround::GetGroundBounds(now);
    EXPECT_EQ(now, Bounds());
}

TEST_F(CameraGroundTest, NoGroundGivesZeroBounds) {
    CameraGround* found = nullptr;
    EXPECT_FALSE(CameraGround::Ground(found));
    // Starts non-zero to prove that the lookup overwrites its output even when no ground exists.
    Bounds now({1, 1, 1}, {1, 1, 1});
    CameraGround::GetGroundBounds(now);
    EXPECT_EQ(now, Bounds());
    CameraGround::GroundBounds();  // nothing to restore
}

}  // namespace
}  // namespace Quorvik::Engine
