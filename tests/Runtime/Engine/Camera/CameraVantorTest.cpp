/*
 * Covers the controller's states and zoom, the limit that holds the view on the ground, its change
 * events, the projection of its two cameras, and fitting and centring. A state supplies presets,
 * the zoom blends them into the camera, and a requested position is corrected against the ground's
 * bounds. The tests enter that path at different points by editing setup or the bounds and then
 * calling the method that reads them. Expected values follow from a 4 × 4 view around the camera
 * unless a test chooses another size, tilt or screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Engine/Camera/CameraExtension.h"
#include "Runtime/Engine/Camera/CameraFov.h"
#include "Runtime/Engine/Components/CurveAnimation.h"
#include "tests/Runtime/Engine/Camera/CameraScene.h"
#include "tests/Runtime/Engine/Curves/CurveProbe.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Player;
using Vantor::Quaternion;
using Vantor::Vector2;
using Vantor::Vector3;

using CameraVantorTest = CameraScene;

TEST_F(CameraVantorTest, WakeRemembersThePlacementAndAppliesTheAwakeState) {
    // A view of 2 to each side of (1, -1) lies inside the ground's edges at 5, so the limit does
    // not alter the start that is remembered.
    MakeController(true, {1, 10, -1});
    CameraVantor* found = nullptr;
    ASSERT_TRUE(CameraVantor::TryCamera(found));
    EXPECT_EQ(found, controller);
    Vantor::Camera* main = nullptr;
    EXPECT_TRUE(CameraVantor::TryMainCamera(main));
    // MakeController assigns no overlay, so this lookup has to fail.
    EXPECT_FALSE(CameraVantor::TryOverlayCamera(main));
    EXPECT_EQ(controller->CameraTransform(), camera->transform());
    // Waking writes the start into the shared settings object, not just into the controller.
    ExpectNear(setup->setup.awakePosition, {1, 10, -1});
    EXPECT_EQ(controller->ZoomCamera(), CameraZoom::Middle);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);  // the middle preset

    controller->PositionCamera({2, 10, 2});
    controller->ZoomCamera(CameraZoom::Near);
    controller->AwakeState();  // a level unloading: back to the start
    ExpectNear(controller->PositionCamera(), {1, 10, -1});
    EXPECT_EQ(controller->ZoomCamera(), CameraZoom::Middle);
}

TEST_F(CameraVantorTest, ZoomBlendsThePresetsOfTheState) {
    MakeController();
    struct Case {
        float zoom;
        bool middle;
        float size;
    };
    // Far 3, middle 2, near 1; without a middle preset far 3 to near 1 straight.
    for (const Case& c : {Case{-0.5f, true, 3.0f}, Case{0.0f, true, 2.0f}, Case{0.25f, true, 1.5f},
                          Case{-0.25f, true, 2.5f}, Case{0.5f, true, 1.0f}, Case{0.25f, false, 1.5f},
                          Case{-0.25f, false, 2.5f}}) {
        setup->setup.listStates[0].middle = c.middle ? std::make_shared<CameraOrtho>(2.0f) : nullptr;
        // An edited preset takes effect once the state is applied again. The zoom has to be set
        // afterwards, because applying a state returns it to the middle.
        controller->StaticState("board");
        controller->ZoomCamera(CameraZoom::New(c.zoom));
        // The zoom runs from -0.5 at far through 0 at the middle to 0.5 at near. At 0.25 with a
        // middle it is halfway from 2 to 1, which is 1.5; without one it is three quarters of the
        // way from 3 to 1, also 1.5.
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-5f) << c.zoom << " " << c.middle;
    }
    // Far 4 to near 1 without a middle at 0.25 is t = 0.75.
    setup->setup.listStates[0].far = std::make_shared<CameraOrtho>(4.0f);
    // Far 4 breaks the even spacing that makes both blends agree: 4 - 0.75 × 3 = 1.75. The last
    // row of the table left the middle empty, and this check depends on that.
    controller->StaticState("board");
    controller->ZoomCamera(CameraZoom::New(0.25f));
    EXPECT_NEAR(camera->orthographicSize(), 1.75f, 1e-5f);
    // A preset of another kind blends nothing.
    setup->setup.listStates[0].near = std::make_shared<CameraFov>(40.0f);
    // Far is orthographic and near is not, so neither this call nor the zoom below writes a size,
    // and the 1.75 from before remains.
    controller->StaticState("board");
    controller->ZoomCamera(CameraZoom::Near);
    EXPECT_NEAR(camera->orthographicSize(), 1.75f, 1e-5f);
}

TEST_F(CameraVantorTest, UnknownStateKeepsThePresetsAndStillResetsTheTuning) {
    setup->setup.gestureTouch = 0.3f;
    setup->setup.activityTouch = CameraVantor::TouchActivity::ActiveZoom;
    MakeController();
    controller->ZoomCamera(CameraZoom::Near);
    // Waking has already read 0.3, so the 0.4 expected below must come from applying the state.
    setup->setup.gestureTouch = 0.4f;
    controller->TouchActive(CameraVantor::TouchActivity::All);
    // The name is not found, yet the zoom goes back to the middle, and gesture and activity are
    // read from the settings again.
    controller->StaticState("nothing");
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);  // the old presets at the middle
    EXPECT_FLOAT_EQ(controller->TouchGesture(), 0.4f);
    EXPECT_EQ(controller->TouchActive(), CameraVantor::TouchActivity::ActiveZoom);
}

TEST_F(CameraVantorTest, AnimateStateWithoutACurveAppliesAtOnceAndCallsBack) {
    MakeController();
    // Brings the size to 1 first, so the 2 expected below proves that the state was applied.
    controller->ZoomCamera(CameraZoom::Near);
    int called = 0;
    controller->AnimateState("board", [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);
    controller->cameraSetup = nullptr;  // no setup: nothing at all
    controller->AnimateState("board", [&] { ++called; });
    // Without settings the callback is dropped as well, so a caller cannot wait for it.
    EXPECT_EQ(called, 1);
}

TEST_F(CameraVantorTest, AnimateStatePlaysTheStateCurveAndCallsBackAtItsEnd) {
    auto curve = Universal(UniversalCurve::Type::OneTime, 0.5f, 0.5f);
    setup->setup.listStates[0].curve = curve;
    // Put together by hand because MakeController activates its object before it returns, too late
    // to assign cameraCurve ahead of waking.
    Vantor::SceneObject* object = Make("Camera");
    object->SetActive(false);
    object->transform()->SetLocalPosition({0, 10, 0});
    object->transform()->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    camera = object->AddComponent<Vantor::Camera>();
    camera->SetOrthographic(true);
    auto* animation = object->AddComponent<CurveAnimation>();
    controller = object->AddComponent<CameraVantor>();
    controller->cameraMain = camera;
    controller->cameraSetup = setup;
    controller->cameraCurve = animation;
    object->SetActive(true);
    // Waking hands the curve of the awake state to the component.
    EXPECT_EQ(animation->Curve(), curve);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.0f);  // shown at the middle

    int called = 0;
    controller->AnimateState("board", [&] { ++called; });
    std::vector<float> sizes;
    // Bounded, so a curve that does not end fails the count below instead of hanging.
    for (int frame = 0; frame < 40 && called == 0; ++frame) {
        Player::Step();
        sizes.push_back(camera->orthographicSize());
    }
    EXPECT_EQ(called, 1);
    // Fatal, since back() needs an entry and the comparison needs a pair.
    ASSERT_GE(sizes.size(), 2u);
    EXPECT_NEAR(sizes.back(), 1.0f, 1e-4f);  // played on to the near end
    for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_LE(sizes[i], sizes[i - 1] + 1e-6f);
    Player::Step(5);
    EXPECT_EQ(called, 1);
}

TEST_F(CameraVantorTest, LimitCorrectionsByCornerTable) {
    MakeController();
    // Made after the controller, so it catches what the moves log and not what waking may log.
    DevCapture log;
    // Fully off the ground: only the centre's correction counts.
    controller->PositionCamera({20, 10, 1});
    ExpectNear(controller->PositionCamera(), {5, 10, 1});
    // The view spans -2..2 on both axes.
    struct Case {
        Vector3 centre;     // the ground box centre
        Vector3 size;       // and size
        // An extra share of the correction: 0.25 turns a pull of 1 into 1.25.
        float threshold;
        Vector3 moved;
    };
    for (const Case& c : {
             Case{{0, 0, 0}, {10, 1, 10}, 0.0f, {0, 0, 0}},
             // The view spans x -2..2; a ground from -1 pulls every left corner by +1.
             Case{{4, 0, 0}, {10, 1, 10}, 0.0f, {1, 0, 0}},
             Case{{4, 0, 0}, {10, 1, 10}, 0.25f, {1.25f, 0, 0}},
             // Out over a corner: each axis on its own.
             Case{{4, 0, 4}, {10, 1, 10}, 0.0f, {1, 0, 1}},
         }) {
        setup->setup.thresholdLimit = c.threshold;
        // Sets the bounds directly, so the rows need no ground objects of their own.
        CameraGround::GroundBounds(Vantor::Bounds(c.centre, c.size));
        // Undoes the correction of the previous row, so each row starts from the same place.
        controller->UpdatePosition({0, 10, 0});
        controller->PositionCamera({0, 10, 0});
        ExpectNear(controller->PositionCamera() - Vector3(0, 10, 0), c.moved);
    }
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(CameraVantorTest, OneCornerOutsideMovesByItsCorrection) {
    // Turned 45° the view is a diamond whose leftmost corner is the left-bottom one.
    MakeController(true, {0, 10, 0}, Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 0, -45));
    // The corners come in the order left-bottom, right-bottom, left-top, right-top.
    const auto corners = controller->CornersRayCamera(0.0f, PaddingValue());
    Vector3 lb;
    ground->RayPlanePosition(corners[0], lb);
    for (std::size_t i = 1; i < 4; ++i) {
        Vector3 other;
        ground->RayPlanePosition(corners[i], other);
        // Half the diagonal of the view is about 2.83, and the nearest other corners lie that far
        // to the right. The bound of 2.5 also keeps them clear of the 2 used below.
        EXPECT_GT(other.x, lb.x + 2.5f) << i;
    }
    for (float threshold : {0.0f, 0.25f}) {
        setup->setup.thresholdLimit = threshold;
        // Puts the ground's left edge at lb.x + 2, so one corner is out by 2. The depth of 20
        // keeps the z axis free of corrections.
        CameraGround::GroundBounds(Vantor::Bounds({lb.x + 2 + 5, 0, 0}, {10, 1, 20}));
        controller->UpdatePosition({0, 10, 0});
        controller->PositionCamera({0, 10, 0});
        // For the threshold of 0.25 this is 2 × 1.25 = 2.5.
        ExpectNear(controller->PositionCamera(), {2 * (1 + threshold), 10, 0});
    }
}

TEST_F(CameraVantorTest, OppositeTopCornersCancel) {
    // Tilted, the view meets the ground as a trapezoid wide at the top.
    MakeController(false, {0, 10, -10}, Quaternion::Euler(45, 0, 0));
    const auto corners = controller->CornersRayCamera(0.0f, PaddingValue());
    std::array<Vector3, 4> p;
    for (std::size_t i = 0; i < 4; ++i) ground->RayPlanePosition(corners[i], p[i]);
    // A ground that leaves the left-top corner 2 to the left and the right-top one 3 to the right.
    const float left = p[2].x + 2, right = p[3].x - 3;
    // A margin of 1 in front and behind, so that only x needs correcting.
    const float near = std::min(p[0].z, p[1].z) - 1, far = std::max(p[2].z, p[3].z) + 1;
    // The bottom corners must lie inside on x, or they would add corrections of their own.
    ASSERT_LT(left, p[0].x);
    ASSERT_GT(right, p[1].x);
    CameraGround::GroundBounds(Vantor::Bounds({(left + right) / 2, 0, (near + far) / 2}, {right - left, 1, far - near}));
    controller->PositionCamera({0, 10, -10});
    // The left-top corner asks for +2 and the right-top one for -3; their sum moves the camera by
    // -1.
    ExpectNear(controller->PositionCamera(), {-1, 10, -10});
}

TEST_F(CameraVantorTest, NoLimitWithInfinityNoGroundOrNoMainCamera) {
    setup->setup.positionLimit = CameraVantor::PositionLimit::Infinity;
    MakeController();
    controller->PositionCamera({30, 10, 0});
    ExpectNear(controller->PositionCamera(), {30, 10, 0});
    // The limit is switched on again, so the missing main camera alone has to disable it. The
    // overlay does not stand in for it.
    setup->setup.positionLimit = CameraVantor::PositionLimit::InsideGround;
    controller->cameraMain = nullptr;
    controller->cameraOverlay = camera;
    controller->PositionCamera({31, 10, 0});
    ExpectNear(controller->PositionCamera(), {31, 10, 0});
    controller->cameraMain = camera;
    Vantor::Object::DestroyImmediate(ground->sceneObject());
    // The three moves use different x values, so one that was skipped would leave the previous
    // value and show.
    controller->PositionCamera({32, 10, 0});
    ExpectNear(controller->PositionCamera(), {32, 10, 0});
}

TEST_F(CameraVantorTest, AroundGroundSweepsTheViewBackToTheGroundBox) {
    setup->setup.positionLimit = CameraVantor::PositionLimit::AroundGround;
    MakeController();
    controller->PositionCamera({3, 10, 0});  // partly outside: nothing to sweep
    ExpectNear(controller->PositionCamera(), {3, 10, 0});
    // Far off: the view's box sweeps towards the centre's correction until it meets the box.
    controller->PositionCamera({20, 10, 0});
    // The view's left edge has to go from 18 to the ground's edge at 5, a move of -13, so the
    // camera ends at 7 rather than at 5, where the limit of the corner table stops it.
    ExpectNear(controller->PositionCamera(), {7, 10, 0}, 1e-2f);
}

TEST_F(CameraVantorTest, EveryChangeRaisesTheEventOnce) {
    MakeController();
    int raised = 0;
    // The event is shared by all controllers and the handler refers to a local counter, so it must
    // be removed before the test ends.
    auto handle = CameraVantor::OnChange.Add([&](CameraVantor* c) {
        EXPECT_EQ(c, controller);
        ++raised;
    });
    // The rotation entry sets the value that is already in place, and an event is still expected.
    // Setters that take two values raise one event, not two.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"position", [&] { controller->PositionCamera({0, 10, 0.5f}); }},
        {"rotation", [&] { controller->RotationCamera(Quaternion::Euler(90, 0, 0)); }},
        {"height", [&] { controller->OrthographicHeight(3.0f); }},
        {"width", [&] { controller->OrthographicWidth(3.0f); }},
        {"size", [&] { controller->OrthographicSize(3.0f, 3.0f); }},
        {"vertical", [&] { controller->FieldOfViewVertical(50.0f); }},
        {"horizontal", [&] { controller->FieldOfViewHorizontal(50.0f); }},
        {"both", [&] { controller->FieldOfViewSize(50.0f, 40.0f); }},
    };
    for (const auto& [name, change] : changes) {
        raised = 0;
        change();
        EXPECT_EQ(raised, 1) << name;
    }
    raised = 0;
    // These calls change the camera silently, so a listener of OnChange does not hear of them.
    controller->UpdatePosition({0, 10, 1});
    controller->UpdateRotation(Quaternion::Euler(90, 0, 0));
    controller->FarClip(100.0f);
    controller->NearClip(0.5f);
    EXPECT_EQ(raised, 0);
    EXPECT_FLOAT_EQ(controller->FarClip(), 100.0f);
    EXPECT_FLOAT_EQ(controller->NearClip(), 0.5f);
    CameraVantor::OnChange.Remove(handle);
}

TEST_F(CameraVantorTest, ProjectionSettersWriteBothCamerasAndGettersReadTheMain) {
    MakeController();
    auto* overlay = Make("Overlay")->AddComponent<Vantor::Camera>();
    // An aspect of 2 against the main camera's 1, so a setter that used one aspect for both
    // cameras would be noticed.
    overlay->SetPixelSize(2000, 1000);
    controller->cameraOverlay = overlay;
    controller->OrthographicHeight(6.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 3.0f);
    EXPECT_FLOAT_EQ(overlay->orthographicSize(), 3.0f);
    controller->OrthographicWidth(8.0f);
    // 8 wide at an aspect of 1 is 8 high, which is a size of 4; at the overlay's aspect of 2 it is
    // 4 high, which is a size of 2.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.0f);
    EXPECT_FLOAT_EQ(overlay->orthographicSize(), 2.0f);  // its own aspect of 2
    EXPECT_EQ(controller->OrthographicSize(), Vector2(8, 8));
    controller->FieldOfViewHorizontal(90.0f);
    EXPECT_NEAR(camera->fieldOfView(), 90.0f, 1e-4f);
    // Half of tan(45°) gives the overlay a vertical angle of about 53.13°.
    EXPECT_NEAR(overlay->fieldOfView(), 2.0f * std::atan(0.5f) * Vantor::Mathf::Rad2Deg, 1e-3f);
    // On a square view the larger of the two angles decides.
    EXPECT_NEAR(controller->FieldOfViewRefer(90.0f, 100.0f), 100.0f, 1e-4f);
    EXPECT_NEAR(controller->FieldOfViewRefer(120.0f, 10.0f), 120.0f, 1e-3f);

    // With no camera left the getters answer neutral values: 1 for the aspect, zero or false for
    // the others read here.
    controller->cameraMain = nullptr;
    controller->cameraOverlay = nullptr;
    EXPECT_EQ(controller->Aspect(), 1.0f);
    EXPECT_EQ(controller->OrthographicSize(), Vector2::zero);
    EXPECT_EQ(controller->OrthographicRefer(4, 4), 0.0f);
    EXPECT_FALSE(controller->Orthographic());
    EXPECT_EQ(controller->TouchRay().direction, Vector3::zero);
    for (const auto& ray : controller->CornersRayCamera(0.0f, PaddingValue())) EXPECT_EQ(ray.direction, Vector3::zero);
    EXPECT_EQ(controller->CornersPointCamera(5.0f, PaddingValue())[3], Vector3::zero);
    EXPECT_EQ(controller->WorldToScreen({1, 2, 3}), Vector3::zero);
    int raised = 0;
    auto handle = CameraVantor::OnChange.Add([&](CameraVantor*) { ++raised; });
    controller->OrthographicHeight(1.0f);  // nothing to change, still raised
    EXPECT_EQ(raised, 1);
    CameraVantor::OnChange.Remove(handle);
}

TEST_F(CameraVantorTest, OrthographicFitOfASixteenByNineView) {
    auto profile = Vantor::Device::Profile();
    profile.screenWidth = 1600;
    profile.screenHeight = 900;
    Vantor::Device::SetProfile(profile);
    setup->setup.positionLimit = CameraVantor::PositionLimit::Infinity;
    ground = MakeGround({100, 1, 100});
    MakeController();
    controller->OrthographicHeight(9.0f);  // a view of 16 × 9
    // Twice the shown width and the same depth.
    controller->FitSize({32, 0, 9}, Axis::Y, false, PaddingValue());
    // A width of 32 at 16:9 needs a height of 18, half of which is 9. The depth alone, already
    // shown in full, would have kept 4.5.
    EXPECT_NEAR(camera->orthographicSize(), 9.0f, 1e-4f);
}

TEST_F(CameraVantorTest, PerspectiveFitMovesTheCamerasAlongTheirDepth) {
    setup->setup.positionLimit = CameraVantor::PositionLimit::Infinity;
    MakeController(false);
    // A child of the main camera's object, so its local position starts at zero and shows its own
    // move alone.
    auto* lens = Make("Lens", camera->sceneObject());
    auto* view = lens->AddComponent<Vantor::Camera>();
    controller->cameraOverlay = view;
    const Vantor::Bounds shown = controller->GroundBounds(PaddingValue());
    const Vector3 before = camera->transform()->localPosition();
    // The same size as shown: nothing moves.
    controller->FitSize(shown.size(), Axis::Y, true, PaddingValue());
    ExpectNear(camera->transform()->localPosition(), before, 1e-3f);
    // Twice the size: the depth grows by d × (tan(r2 / 2) / tan(r / 2) - 1).
    controller->FitSize(shown.size() * 2.0f, Axis::Y, false, PaddingValue());
    const Vantor::Vector2 hv = controller->FieldOfViewSize();
    const float r = controller->OrthographicRefer(hv.x, hv.y);
    const float r2 = controller->OrthographicRefer(2 * hv.x, 2 * hv.y);
    const float move = 9.7f * (std::tan(r2 * 0.5f * Vantor::Mathf::Deg2Rad) / std::tan(r * 0.5f * Vantor::Mathf::Deg2Rad) - 1);
    // Showing more means stepping back, which lowers the local z. Both cameras are moved by the
    // same amount.
    EXPECT_NEAR(camera->transform()->localPosition().z, before.z - move, 1e-3f);
    EXPECT_NEAR(view->transform()->localPosition().z, -move, 1e-3f);
}

TEST_F(CameraVantorTest, FitLeavesEverythingWhenNothingIsShownAlongAnAxis) {
    // Edge-on, from the plane's own depth: the ground shown has no depth.
    MakeController(true, {0, 10, -0.3f}, Quaternion::identity);
    const float size = camera->orthographicSize();
    const Vector3 position = controller->PositionCamera();
    // Along the depth the wanted 4 would be divided by a shown 0, so the fit is dropped as a
    // whole, width included.
    controller->FitSize({4, 0, 4}, Axis::Y, false, PaddingValue());
    EXPECT_EQ(camera->orthographicSize(), size);
    ExpectNear(controller->PositionCamera(), position);
    // Without cameras nothing is shown at all.
    controller->cameraMain = nullptr;
    controller->FitSize({4, 0, 4}, Axis::Y, false, PaddingValue());
    // The position can still be read, since it does not depend on a main camera.
    ExpectNear(controller->PositionCamera(), position);
}

TEST_F(CameraVantorTest, CentringMovesAlongTheGroundPlane) {
    setup->setup.positionLimit = CameraVantor::PositionLimit::Infinity;
    MakeController(true, {1, 10, 1});
    ExpectNear(controller->CenterCamera(), {1, 0, 1});
    // The target's height of 7 is ignored; the camera stays at 10.
    controller->CenterCamera({4, 7, 5});
    ExpectNear(controller->PositionCamera(), {4, 10, 5});  // moved by (3, 0, 4)
    // The padded centre: a left padding of half the screen puts the centre at 3/4 of the width.
    PaddingValue padding(0.5f, 0.0f, 0.0f, 0.0f, true);
    // In a view 4 wide, 3/4 of the width lies 1 to the right of the middle, so the camera has to
    // stand at x -1 to show the origin there.
    controller->CenterCamera(padding, {0, 0, 0});
    ExpectNear(controller->PositionCamera(), {-1, 10, 0});
    // Turning around keeps the centre point.
    const Vector3 centre = controller->CenterCamera();
    controller->AroundCamera(Quaternion::Euler(90, 30, 0));
    ExpectNear(controller->CenterCamera(), centre);
    EXPECT_EQ(controller->AroundCamera(), Quaternion::Euler(90, 30, 0));
}

TEST_F(CameraVantorTest, GroundBoundsAlwaysHoldTheOrigin) {
    // The camera stands at x 15, beyond the ground's edge at 5, and a limit would pull it back.
    setup->setup.positionLimit = CameraVantor::PositionLimit::Infinity;
    MakeController(true, {15, 10, 0});
    // Set after waking, which applies the preset of 2.
    camera->SetOrthographicSize(5.0f);
    const Vantor::Bounds shown = controller->GroundBounds(PaddingValue());
    // The view covers x 10..20, and the 0 comes from including the origin. Away from it the box is
    // therefore larger than what is seen.
    EXPECT_NEAR(shown.min().x, 0.0f, 1e-4f);
    EXPECT_NEAR(shown.max().x, 20.0f, 1e-4f);
    // A distance of 10 is the camera's height, so the points lie on the ground. Unlike the bounds
    // they are not stretched to the origin.
    const auto points = controller->CornersPointCamera(10.0f, PaddingValue());
    ExpectNear(points[0], {10, 0, -5});
    ExpectNear(points[3], {20, 0, 5});
    const auto [screen, ray, point] = controller->TouchPoint(500, 500);
    EXPECT_EQ(screen, Vector2(500, 500));
    // The middle of the screen lies straight below the camera.
    ExpectNear(point, {15, 0, 0});
    ExpectNear(controller->ScreenToWorld(controller->WorldToScreen({12, 0, 3})), {12, 0, 3});
}

}  // namespace
}  // namespace Quorvik::Engine
