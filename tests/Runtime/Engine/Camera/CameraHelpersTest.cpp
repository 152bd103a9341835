/*
 * Checks the camera's value types, static helpers, blend presets and the components that follow
 * the camera. The zoom and null-camera tests need no scene; the others run in the CameraScene
 * fixture, where MakeController sets up the controller and camera they drive. Follower components
 * listen to CameraVantor::OnChange, so once the first frame has passed, a controller call moves
 * them at once, without another Player::Step. Step is still needed for that first frame and for
 * late-update corrections.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Runtime/Engine/Camera/CameraExtension.h"
#include "Runtime/Engine/Camera/CameraFov.h"
#include "Runtime/Engine/Camera/CameraListener.h"
#include "Runtime/Engine/Camera/CameraPostprocess.h"
#include "Runtime/Engine/Camera/CameraTransformCenter.h"
#include "Runtime/Engine/Camera/CameraTransformFacing.h"
#include "Runtime/Engine/Camera/CameraTransformZoom.h"
#include "tests/Runtime/Engine/Camera/CameraScene.h"
#include "tests/Runtime/Engine/Curves/CurveProbe.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Player;
using Vantor::Quaternion;
using Vantor::Vector2;
using Vantor::Vector3;

// A zoom is stored as a value from -0.5 (Far) to 0.5 (Near), and the other scales are offsets of
// it: zoom is value + 1.5 and factor is value + 0.5. For example, NewZoom(1.75) stores 0.25.
// Finite input outside the range is clamped to the nearer end, but NaN and infinity become 0, the
// middle.
TEST(CameraZoomTest, ValuesClampAndConvert) {
    struct Case {
        CameraZoom zoom;
        float value;
    };
    for (const Case& c : {Case{CameraZoom::New(0.7f), 0.5f}, Case{CameraZoom::New(-3.0f), -0.5f},
                          Case{CameraZoom::NewZoom(1.0f), -0.5f}, Case{CameraZoom::NewZoom(1.75f), 0.25f},
                          Case{CameraZoom::NewFactor(PercentValue(1.0f)), 0.5f},
                          Case{CameraZoom::New(std::numeric_limits<float>::quiet_NaN()), 0.0f},
                          Case{CameraZoom::New(std::numeric_limits<float>::infinity()), 0.0f}}) {
        EXPECT_FLOAT_EQ(c.zoom.value, c.value);
    }
    EXPECT_FLOAT_EQ(CameraZoom::Near.Factor().value, 1.0f);
    EXPECT_FLOAT_EQ(CameraZoom::Far.Factor().value, 0.0f);
    EXPECT_FLOAT_EQ(CameraZoom::Middle.Zoom(), 1.5f);
    // The middle belongs to both halves, so the two range checks overlap at value 0.
    EXPECT_TRUE(CameraZoom::Middle.Far2Middle());
    EXPECT_TRUE(CameraZoom::Middle.Middle2Near());
    EXPECT_FALSE(CameraZoom::Near.Far2Middle());
    EXPECT_TRUE(CameraZoom::Far < CameraZoom::Middle);
}

TEST(CameraExtensionTest, MissingCamerasAnswerZero) {
    EXPECT_EQ(CameraExtension::ExtAspect(nullptr), 0.0f);
    EXPECT_EQ(CameraExtension::ExtOrthographicRefer(nullptr, {10, 4}), 0.0f);
    EXPECT_EQ(CameraExtension::ExtWorldToScreenPoint(nullptr, {1, 2, 3}), Vector3::zero);
    EXPECT_FALSE(CameraExtension::ExtOrthographic(nullptr));
    // These setters return nothing to compare; the test passes if the calls come back. The casts
    // give the null pointer a type and so select the overload.
    CameraExtension::ExtOrthographicHeight(static_cast<Vantor::Camera*>(nullptr), 3.0f);
    CameraExtension::ExtFieldOfViewVertical(static_cast<CameraVantor*>(nullptr), 30.0f);
}

class CameraHelpersTest : public CameraScene {};

TEST_F(CameraHelpersTest, ReferAndAngleConversions) {
    auto* wide = Make("Wide")->AddComponent<Vantor::Camera>();
    wide->SetAspect(2.0f);
    // The result is the half height needed to show the whole size: the larger of half the width
    // divided by the aspect, and half the height. In the next call the height decides, with 8 / 2
    // = 4 against 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(CameraExtension::ExtOrthographicRefer(wide, {10, 4}), 2.5f);  // 5 / 2 beats 2
    EXPECT_FLOAT_EQ(CameraExtension::ExtOrthographicRefer(wide, {2, 8}), 4.0f);
    wide->SetFieldOfView(60.0f);
    const float horizontal = CameraExtension::ExtFieldOfViewHorizontal(wide);
    // Aspect scales the tangent of the half angle, not the angle itself: tan 30° × 2 is about
    // 1.155, which gives roughly 98.2° across rather than 120°.
    EXPECT_NEAR(horizontal, 2 * std::atan(std::tan(30 * Vantor::Mathf::Deg2Rad) * 2) * Vantor::Mathf::Rad2Deg, 1e-3f);
    CameraExtension::ExtFieldOfViewHorizontal(wide, horizontal);
    EXPECT_NEAR(wide->fieldOfView(), 60.0f, 1e-3f);
    // The horizontal angle needs 60° vertically, more than the 20° asked for, so the larger one is
    // applied.
    CameraExtension::ExtFieldOfViewSize(wide, {horizontal, 20.0f});
    EXPECT_NEAR(wide->fieldOfView(), 60.0f, 1e-3f);
    // orthographicSize is half the visible height, so the height is twice it and the width, at
    // aspect 2, four times.
    EXPECT_EQ(CameraExtension::ExtOrthographicSize(wide), Vector2(wide->orthographicSize() * 4, wide->orthographicSize() * 2));
}

TEST_F(CameraHelpersTest, PresetsBlendUnclampedAndOnlyWithTheirOwnKind) {
    MakeController();
    const CameraOrtho five(5.0f), seven(7.0f);
    const CameraFov narrow(30.0f), wide(50.0f);
    // Both percentages carry the same number, so the expected results do not depend on which one a
    // preset reads.
    const auto frame = [](float value) {
        return AbstractCurve::Frame{AbstractCurve::Direction::Forward, PercentValue(value), PercentValue(value)};
    };
    EXPECT_TRUE(five.Lerp(controller, &five, &seven, frame(0.5f), nullptr));
    // Halfway between 5 and 7 is 6, and the controller reports the full height, 12. At 1.5 the
    // blend runs past the end to 8, hence 16.
    EXPECT_FLOAT_EQ(controller->OrthographicHeight(), 12.0f);
    EXPECT_TRUE(five.Lerp(controller, &five, &seven, frame(1.5f), nullptr));
    EXPECT_FLOAT_EQ(controller->OrthographicHeight(), 16.0f);
    EXPECT_TRUE(narrow.Lerp(controller, &narrow, &wide, frame(0.25f), nullptr));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 35.0f);
    // A preset of another kind or a missing controller makes the blend return false; the two
    // checks further down confirm that the last good values survive.
    EXPECT_FALSE(narrow.Lerp(controller, &narrow, &five, frame(1.0f), nullptr));
    EXPECT_FALSE(five.Lerp(nullptr, &five, &seven, frame(1.0f), nullptr));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 35.0f);
    EXPECT_FLOAT_EQ(controller->OrthographicHeight(), 16.0f);
    EXPECT_STREQ(ICameraPreset::MENU, "QKG/Camera/Presets/");
}

TEST_F(CameraHelpersTest, FollowersUpdateAfterTheFirstFrameOnChangesAndKeepOneSubscription) {
    setup->setup.positionLimit = CameraVantor::PositionLimit::Infinity;
    MakeController(true, {1, 10, 2});
    auto* center = Make("Marker")->AddComponent<CameraTransformCenter>();
    auto* facing = Make("Board")->AddComponent<CameraTransformFacing>();
    // Leaves yaw out of what this helper copies, so the 33° set later has to survive a camera
    // rotation.
    facing->rotationY = false;
    // Taken with both helpers enabled, so it includes one handler for the marker. A handler left
    // behind by each disable and enable cycle would raise the count by three.
    const std::size_t before = CameraVantor::OnChange.Count();
    for (int i = 0; i < 3; ++i) {
        center->SetEnabled(false);
        center->SetEnabled(true);
    }
    EXPECT_EQ(CameraVantor::OnChange.Count(), before);
    ExpectNear(center->transform()->position(), Vector3::zero);  // not before the first frame ends
    Player::Step();
    ExpectNear(center->transform()->position(), {1, 0, 2});
    controller->PositionCamera({3, 10, -1});
    ExpectNear(center->transform()->position(), {3, 0, -1});
    EXPECT_FALSE(center->transform()->hasChanged());
    // Disabled it no longer follows; moved by hand it snaps back in its late update.
    center->SetEnabled(false);
    EXPECT_EQ(CameraVantor::OnChange.Count(), before - 1);
    controller->PositionCamera({0, 10, 0});
    ExpectNear(center->transform()->position(), {3, 0, -1});
    center->SetEnabled(true);
    center->transform()->SetPosition({9, 9, 9});
    Player::Step();
    // The camera moved to (0, 10, 0) while the marker was disabled, so the marker ends below that
    // position and not at its old (3, 0, -1) or the hand-set (9, 9, 9).
    ExpectNear(center->transform()->position(), Vector3::zero);
    // The facing helper takes the camera's pitch, not its yaw.
    facing->transform()->SetEulerAngles({0, 33, 0});
    controller->RotationCamera(Quaternion::Euler(60, 20, 0));
    EXPECT_NEAR(facing->transform()->eulerAngles().x, 60.0f, 1e-3f);
    EXPECT_NEAR(facing->transform()->eulerAngles().y, 33.0f, 1e-3f);
}

TEST_F(CameraHelpersTest, ZoomHelperScalesOnlyItsAxesByTheCurve) {
    MakeController();
    Vantor::SceneObject* object = Make("Badge");
    // Set before the component becomes active, because AwakeScale is expected to hold this scale.
    object->transform()->SetLocalScale({2, 3, 4});
    object->SetActive(false);
    auto* zoom = object->AddComponent<CameraTransformZoom>();
    zoom->curve = std::make_shared<ValueCurve>(1.0f);
    zoom->scaleY = false;
    zoom->scaleZ = false;
    object->SetActive(true);
    controller->ZoomCamera(CameraZoom::New(0.25f));
    // Zoom 0.25 is factor 0.75, and x becomes 0.75 itself, not 0.75 times the original 2. The
    // switched-off axes keep 3 and 4.
    ExpectNear(object->transform()->localScale(), {0.75f, 3, 4});
    EXPECT_EQ(zoom->AwakeScale(), Vector3(2, 3, 4));
    zoom->curve = nullptr;  // no curve: nothing
    controller->ZoomCamera(CameraZoom::Far);
    ExpectNear(object->transform()->localScale(), {0.75f, 3, 4});
}

TEST_F(CameraHelpersTest, ListenerFollowsTheCameraAndPostprocessIsFoundByIdentity) {
    MakeController(true, {2, 10, 3});
    Vantor::SceneObject* object = Make("Listener");
    auto* listener = object->AddComponent<CameraListener>();
    listener->audioListener = object->AddComponent<Vantor::AudioListener>();
    CameraListener* found = nullptr;
    ASSERT_TRUE(CameraListener::Listener(found));
    EXPECT_EQ(found, listener);
    Player::Step();
    ExpectNear(object->transform()->position(), {2, 10, 3});

    // An effect that keeps the last blend value it heard.
    struct SeenEffect : CameraEffect {
        std::string Identity() const override { return "blur"; }
        void Lerp(float t) override { seen = t; }
        // Starts outside the values sent below, so an effect that heard nothing can be told apart.
        float seen = -1.0f;
    };
    auto heard = std::make_shared<SeenEffect>();
    // Stays valid because heard keeps the effect alive to the end of the test.
    float& seen = heard->seen;
    // The camera object is inactive while the effect is assigned, so the component becomes active
    // with its identity already available.
    camera->sceneObject()->SetActive(false);
    auto* blur = camera->sceneObject()->AddComponent<CameraPostprocess>();
    blur->effect = heard;
    camera->sceneObject()->SetActive(true);
    CameraPostprocess* effect = nullptr;
    EXPECT_TRUE(controller->TryMainEffect("blur", effect));
    EXPECT_EQ(effect, blur);
    // The identity match is case sensitive, and an effect on the main camera is not found through
    // the overlay lookup.
    EXPECT_FALSE(controller->TryMainEffect("Blur", effect));
    EXPECT_FALSE(controller->TryOverlayEffect("blur", effect));
    blur->Lerp(0.4f);
    EXPECT_FLOAT_EQ(seen, 0.4f);
    blur->Enable(false);
    blur->Lerp(0.9f);
    EXPECT_FLOAT_EQ(seen, 0.4f);  // off: the value is not handed on
    // Destroying the object at once also ends the static lookup, with no frame step in between.
    Vantor::Object::DestroyImmediate(object);
    EXPECT_FALSE(CameraListener::Listener(found));
}

}  // namespace
}  // namespace Quorvik::Engine
