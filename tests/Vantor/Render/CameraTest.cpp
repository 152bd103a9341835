/*
 * Checks the camera's conversions between screen pixels, world points and rays, in both
 * orthographic and perspective projection. The fixture gives each test a fresh camera with a 200
 * by 100 pixel view, so the expected values follow from an aspect of 2. The z of a screen point is
 * the depth in front of the camera.
 */
#include <gtest/gtest.h>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Render/Camera.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->SetPixelSize(200, 100);
    }
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(CameraTest, SizesFollowTheScreenUnlessSet) {
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
    camera->ResetAspect();
    // A zero size drops the override from SetUp.
    camera->SetPixelSize(0, 0);
    EXPECT_GT(camera->pixelWidth(), 0);  // the device's screen
    EXPECT_FLOAT_EQ(camera->aspect(), static_cast<float>(camera->pixelWidth()) / camera->pixelHeight());
}

TEST_F(CameraTest, OrthographicRaysAreParallelAndCoverTheSize) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->transform()->SetPosition({1, 10, 0});
    camera->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // looking down, up is +z
    const Ray corner = camera->ScreenPointToRay({200, 100, 0});
    ExpectNear(corner.direction, Vector3::down);
    // Size 5 is half the height, and aspect 2 makes the half width 10. The ray starts on the near
    // plane, 0.3 below the camera.
    ExpectNear(corner.origin, {1 + 10, 10 - 0.3f, 5});
    ExpectNear(camera->WorldToScreenPoint({11, 0, 5}), {200, 100, 10});
    // The opposite corner: x is 1 - 10 and z is 0 - 5.
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {-9, 0, -5});
}

TEST_F(CameraTest, PerspectiveRoundTripsThroughTheScreen) {
    camera->SetFieldOfView(90.0f);
    camera->transform()->SetPosition({0, 0, -10});
    const Ray centre = camera->ScreenPointToRay({100, 50, 0});
    ExpectNear(centre.direction, Vector3::forward);
    // At depth 10 a 90° view is 20 high and 40 wide.
    ExpectNear(camera->ScreenToWorldPoint({200, 100, 10}), {20, 10, 0});
    ExpectNear(camera->WorldToScreenPoint({20, 10, 0}), {200, 100, 10});
    const Ray top = camera->ScreenPointToRay({100, 100, 0});
    // Half of the 90° view is 45° upwards, so y and z grow equally: 0.3 forward from z -10 is also
    // 0.3 up.
    ExpectNear(top.direction, Vector3(0, 1, 1).normalized());
    ExpectNear(top.origin, {0, 0.3f, -9.7f});
}
