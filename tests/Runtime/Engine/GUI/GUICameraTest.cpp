/*
 * Checks the static GUICamera conversions between screen pixels, interface world units, a rect's
 * local units and game world points, with cameras whose numbers can be worked out by hand. A test
 * first calls MakeUI, MakeGame or both, and the camera it leaves out is often the point of the
 * test. Rect then supplies an off-centre rectangle, so that local and world coordinates differ.
 * Outputs that must be zeroed on failure are filled with 9s first, which tells a written zero from
 * an untouched variable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Render/Camera.h"
#include "tests/Runtime/Engine/GUI/GUICameraKit.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Vector2;
using Vantor::Vector3;

// Compares axis by axis, so a failure names the component that is off. The tolerance of 1e-3
// absorbs float rounding from the chained conversions and is still far below one pixel or a tenth
// of a unit.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class GUICameraTest : public GUIFixture {
protected:
    // A second call makes another camera object and moves ui to it; the replacement test relies on
    // this and keeps the earlier pointer itself.
    void MakeUI() {
        Vantor::SceneObject* object = Vantor::SceneObject::Create("UICamera");
        MakeCamera(object);
        object->AddComponent<Vantor::GraphicRaycaster>();
        ui = object->AddComponent<GUICamera>();
    }
    // A game camera looking down the y axis from 10 up, through the camera controller.
    void MakeGame() {
        Vantor::SceneObject* object = Vantor::SceneObject::Create("GameCamera");
        // Kept inactive while it is put together, so the controller already has cameraMain when
        // the object is activated.
        object->SetActive(false);
        game = MakeCamera(object);
        // Overrides the (0, 0, -10) that MakeCamera has just set, so it has to come after that
        // call.
        object->transform()->SetLocalPosition({0, 10, 0});
        object->transform()->SetLocalRotation(Vantor::Quaternion::Euler(90, 0, 0));
        controller = object->AddComponent<CameraVantor>();
        controller->cameraMain = game;
        object->SetActive(true);
    }
    // A rectangle on the z = 0 plane, centred at (2, 1).
    Vantor::RectTransform* Rect() {
        // Created without a parent, so its local position is also its world position: local (-1,
        // 1) lies at world (1, 2).
        Vantor::SceneObject* object = UI("Rect");
        auto* rect = object->GetComponent<Vantor::RectTransform>();
        rect->SetLocalPosition({2, 1, 0});
        return rect;
    }

    // The pointers stay null until the matching Make call has run; ui and game follow the latest
    // camera made.
    GUICamera* ui = nullptr;
    Vantor::Camera* game = nullptr;
    CameraVantor* controller = nullptr;
};

// Screen to game needs only the game camera, so it matches the controller's own ScreenToWorld.
// Conversions that involve the interface camera return false and zero their output, even though a
// game camera exists.
TEST_F(GUICameraTest, WithoutAUICameraOnlyScreenToGameWorks) {
    MakeGame();
    Vector3 point{9, 9, 9};
    ASSERT_TRUE(GUICamera::TryScreenToGame({150, 50}, point));
    ExpectNear(point, controller->ScreenToWorld({150, 50, 0}));
    Vector2 screen{9, 9};
    EXPECT_FALSE(GUICamera::TryGameToScreen({1, 0, 1}, screen));
    ExpectNear(screen, {0, 0});
    Vector3 world{9, 9, 9};
    EXPECT_FALSE(GUICamera::TryLocalToWorld(Rect(), {1, 1}, world));
    ExpectNear(world, {0, 0, 0});
    GUICamera* found = nullptr;
    EXPECT_FALSE(GUICamera::TryCamera(found));
}

// The interface camera alone is not enough for a conversion with a game point at either end. The
// Try functions report this with false and a zero, while SetGame leaves the element where it was.
TEST_F(GUICameraTest, WithoutAGameCameraEveryGameConversionFailsWithZero) {
    MakeUI();
    Vantor::RectTransform* rect = Rect();
    Vector3 v3{9, 9, 9};
    Vector2 v2{9, 9};
    // The calls capture v2 and v3 by reference, so the loop can refill both before a case and
    // inspect them after it; toScreenOrLocal tells which of the two the case writes.
    struct Case {
        std::string name;
        std::function<bool()> call;
        bool toScreenOrLocal;  // writes v2, else v3
    };
    const std::vector<Case> cases = {
        {"WorldToGame", [&] { return GUICamera::TryWorldToGame({1, 1, 0}, v3); }, false},
        {"ScreenToGame", [&] { return GUICamera::TryScreenToGame({1, 1}, v3); }, false},
        {"LocalToGame", [&] { return GUICamera::TryLocalToGame(rect, {1, 1}, v3); }, false},
        {"GameToLocal", [&] { return GUICamera::TryGameToLocal(rect, {1, 1, 1}, v2); }, true},
        {"GameToWorld", [&] { return GUICamera::TryGameToWorld(rect, {1, 1, 1}, v3); }, false},
        {"GameToScreen", [&] { return GUICamera::TryGameToScreen({1, 1, 1}, v2); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for each case, because the zeros left by the previous one would let a call that
        // writes nothing pass.
        v3 = {9, 9, 9};
        v2 = {9, 9};
        EXPECT_FALSE(c.call());
        if (c.toScreenOrLocal)
            ExpectNear(v2, {0, 0});
        else
            ExpectNear(v3, {0, 0, 0});
    }
    Vantor::RectTransform* child = UI("Child", rect->sceneObject())->GetComponent<Vantor::RectTransform>();
    // A position other than zero shows that the failed SetGame below skips the write instead of
    // moving the child to the origin.
    child->SetAnchoredPosition({3, 4});
    GUICamera::SetGame(child, {0, 0, 0});
    ExpectNear(child->anchoredPosition(), {3, 4});
    GUICamera::SetScreen(child, {100, 50});  // the origin, (-2, -1) from the parent's centre
    ExpectNear(child->anchoredPosition(), {-2, -1});
}

// Follows one point through the conversions. World (1, 2) is pixel (100 + 1 * 10, 50 + 2 * 10) =
// (110, 70), and relative to the rect's centre at (2, 1) it is (-1, 1).
TEST_F(GUICameraTest, ConvertsBetweenLocalWorldAndScreen) {
    MakeUI();
    Vantor::RectTransform* rect = Rect();
    Vector2 screen;
    ASSERT_TRUE(GUICamera::TryWorldToScreen({1, 2, 0}, screen));
    ExpectNear(screen, {110, 70});
    Vector3 world;
    ASSERT_TRUE(GUICamera::TryScreenToWorld(rect, {110, 70}, world));
    ExpectNear(world, {1, 2, 0});
    Vector2 local;
    ASSERT_TRUE(GUICamera::TryScreenToLocal(rect, {110, 70}, local));
    ExpectNear(local, {-1, 1});
    ASSERT_TRUE(GUICamera::TryWorldToLocal(rect, {1, 2, 0}, local));
    ExpectNear(local, {-1, 1});
    ASSERT_TRUE(GUICamera::TryLocalToWorld(rect, {-1, 1}, world));
    ExpectNear(world, {1, 2, 0});
    ASSERT_TRUE(GUICamera::TryLocalToScreen(rect, {-1, 1}, screen));
    ExpectNear(screen, {110, 70});
    GUICamera::SetLocal(rect, {5, 6});
    ExpectNear(rect->anchoredPosition(), {5, 6});
}

// Both cameras exist here. A game point is projected to a pixel by the game camera, and that pixel
// is then read through the interface camera.
TEST_F(GUICameraTest, GameConversionsGoThroughTheScreen) {
    MakeUI();
    MakeGame();
    Vantor::RectTransform* rect = Rect();
    Vector2 screen;
    ASSERT_TRUE(GUICamera::TryGameToScreen({1, 0, 2}, screen));
    const Vector3 expected = controller->WorldToScreen({1, 0, 2});
    ExpectNear(screen, {expected.x, expected.y});
    Vector3 world;
    ASSERT_TRUE(GUICamera::TryGameToWorld(rect, {1, 0, 2}, world));
    // Undoes the interface camera's scale: take away the screen centre (100, 50), then divide by
    // 10 pixels per unit.
    ExpectNear(world, {(expected.x - 100) / 10, (expected.y - 50) / 10, 0});
    Vector3 game;
    ASSERT_TRUE(GUICamera::TryWorldToGame(world, game));
    // The way back is compared with the controller's ScreenToWorld at depth 0, not with the
    // starting point (1, 0, 2).
    ExpectNear(game, controller->ScreenToWorld({expected.x, expected.y, 0}));
    Vantor::RectTransform* child = UI("Child", rect->sceneObject())->GetComponent<Vantor::RectTransform>();
    GUICamera::SetGame(child, {1, 0, 2});
    // The child is placed relative to its parent's centre at (2, 1), hence the subtraction.
    ExpectNear(child->anchoredPosition(), {world.x - 2, world.y - 1});
}

TEST_F(GUICameraTest, ScreenCornersOfBoundsIgnoreDepth) {
    MakeUI();
    Vantor::Bounds bounds;
    // x runs from 1 - 2 = -1 to 3, which is pixels 90 to 130; y runs from 0 to 2, which is pixels
    // 50 to 70. The z values 7 and 5 must leave no trace in the corners.
    bounds.center = {1, 1, 7};
    bounds.extents = {2, 1, 5};
    CornersValue corners;
    ASSERT_TRUE(GUICamera::TryScreenCorners(bounds, corners));
    EXPECT_EQ(corners, CornersValue::New(Vector3{90, 50, 0}, Vector3{130, 50, 0}, Vector3{130, 70, 0},
                                         Vector3{90, 70, 0}));
    Vantor::RectTransform* rect = Rect();
    // A 2 x 2 rect centred at (2, 1) covers x 1 to 3 and y 0 to 2, so its corners are pixels (110,
    // 50) and (130, 70).
    rect->SetSizeDelta({2, 2});
    ASSERT_TRUE(GUICamera::TryScreenCorners(rect, corners));
    ExpectNear(corners.leftBottom, {110, 50, 0});
    ExpectNear(corners.rightTop, {130, 70, 0});
}

// The newest camera wins. Once it is destroyed the lookup fails, although the first camera's
// object is still in the scene: there is no falling back to it.
TEST_F(GUICameraTest, ASecondCameraReplacesTheFirstAndADestroyedOneIsMissing) {
    MakeUI();
    GUICamera* first = ui;
    EXPECT_NE(first->Main(), nullptr);
    EXPECT_NE(first->Raycaster(), nullptr);
    MakeUI();
    GUICamera* found = nullptr;
    ASSERT_TRUE(GUICamera::TryCamera(found));
    EXPECT_EQ(found, ui);
    Vantor::Object::DestroyImmediate(ui->sceneObject());
    EXPECT_FALSE(GUICamera::TryCamera(found));
    Vector2 screen{9, 9};
    EXPECT_FALSE(GUICamera::TryWorldToScreen({1, 1, 0}, screen));
    ExpectNear(screen, {0, 0});
}

}  // namespace
}  // namespace Quorvik::Engine
