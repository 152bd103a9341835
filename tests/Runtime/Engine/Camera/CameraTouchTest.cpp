/*
 * Follows touches from pointers through the controller to a touch processor, or to a pan, glide or
 * zoom of the camera. The fixture hangs a recording processor on the controller, and the drag
 * tests play a finger frame by frame: a begin, then a step and a hold per frame, then a cleared
 * press and an end. The recorded calls show what the processor was offered, while the camera's
 * position and zoom show what the controller did itself.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Camera/CameraFov.h"
#include "Vantor/Frame/Time.h"
#include "tests/Runtime/Engine/Camera/CameraScene.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Player;
using Vantor::Vector2;
using Vantor::Vector3;
using Lines = std::vector<std::string>;

class CameraTouchTest : public CameraScene {
protected:
    void SetUp() override {
        CameraScene::SetUp();
        MakeController();
        // The processor is passed by address; as a fixture member it is still alive during
        // TearDown.
        controller->TouchProcess(&process);
        Player::Step();
    }
    // Every corner ray of the window meets the ground inside its area.
    void ExpectCornersInside() {
        for (const auto& ray : controller->CornersRayCamera(0.0f, PaddingValue())) {
            Vector3 point;
            ground->RayPlanePosition(ray, point);
            // The ground box is 10 wide around the origin, so its edge lies at 5.
            EXPECT_LE(std::abs(point.x), 5.0f + 1e-3f);
            EXPECT_LE(std::abs(point.z), 5.0f + 1e-3f);
        }
    }
    RecordingProcess process;
};

TEST_F(CameraTouchTest, TapReachesTheProcessorAtTheGroundPointAndNeverMovesTheCamera) {
    auto* finger = Pointer(Screen({0, 0, 0}, 0.5f, -1.0f));
    controller->TouchBegin(finger, nullptr);
    // Fatal, since grounds[0] below needs an entry.
    ASSERT_EQ(process.calls, Lines{"begin"});
    ExpectNear(process.grounds[0], {0.5f, 0, -1.0f});
    for (int frame = 0; frame < 3; ++frame) {
        Player::Step();
        controller->TouchHold(finger, nullptr);
    }
    finger->pointerPress = nullptr;
    controller->TouchEnd(finger, nullptr);
    // The begin was refused, yet the holds and the end still arrive. A processor that is not
    // consistent gets them regardless.
    EXPECT_EQ(process.calls, (Lines{"begin", "hold", "hold", "hold", "end"}));
    // A glide would show only after the release, hence the extra frames.
    Player::Step(5);
    ExpectNear(controller->PositionCamera(), {0, 10, 0});
}

TEST_F(CameraTouchTest, DragPansFromTheNextStepGlidesSlowsAndStopsAndANewTouchStopsTheGlide) {
    auto* finger = Pointer(Screen({0, 0, 0}, 0, 0));
    controller->TouchBegin(finger, nullptr);
    std::vector<float> xs;
    for (int frame = 0; frame < 6; ++frame) {
        Player::Step();
        finger->position.x -= 0.15f * PixelsPerUnit;  // the finger drags the ground 0.15 left
        controller->TouchHold(finger, nullptr);
        xs.push_back(controller->PositionCamera().x);
    }
    EXPECT_EQ(process.calls, (Lines{"begin", "hold"}));  // no hold once it pans
    EXPECT_FLOAT_EQ(xs[0], 0.0f);                         // the first step only finds the pan
    // 37.5 pixels a frame move the camera by 0.15 against the finger, so the ground follows it.
    // The total of 0.75 stays clear of the limit at 3.
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 0.15f, 1e-3f) << i;

    finger->pointerPress = nullptr;
    controller->TouchEnd(finger, nullptr);
    // A touch that turned into a pan brings the processor no end.
    EXPECT_EQ(process.calls.size(), 2u);
    std::vector<float> steps;
    float last = controller->PositionCamera().x;
    for (int frame = 0; frame < 240; ++frame) {
        Player::Step();
        const float now = controller->PositionCamera().x;
        steps.push_back(now - last);
        last = now;
    }
    // Fatal, because a camera that did not glide at all would pass both checks below.
    ASSERT_GT(steps[0], 0.0f);  // it glides on the way it was going
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-6f) << i;
    EXPECT_EQ(steps.back(), 0.0f);  // and stops

    // Another pan and release, then a touch in the first glide frame.
    finger->pointerPress = ground->sceneObject();
    controller->TouchBegin(finger, nullptr);
    for (int frame = 0; frame < 4; ++frame) {
        Player::Step();
        finger->position.x += 0.15f * PixelsPerUnit;
        controller->TouchHold(finger, nullptr);
    }
    finger->pointerPress = nullptr;
    controller->TouchEnd(finger, nullptr);
    Player::Step();
    // The finger is still marked as released here; the begin alone is enough to stop the glide.
    controller->TouchBegin(finger, nullptr);
    // Read after the begin, so the three steps measure only what would be left of the glide.
    const Vector3 held = controller->PositionCamera();
    Player::Step(3);
    ExpectNear(controller->PositionCamera(), held);
}

// A speed taken as distance over frame time would divide by 0 here and spoil the position with
// infinity or NaN during the glide.
TEST_F(CameraTouchTest, PanWhilePausedLeavesAFinitePosition) {
    Vantor::Time::SetTimeScale(0.0f);  // a paused game: frames of no scaled time
    auto* finger = Pointer(Screen({0, 0, 0}, 0, 0));
    controller->TouchBegin(finger, nullptr);
    for (int frame = 0; frame < 4; ++frame) {
        Player::Step();
        finger->position.x -= 0.15f * PixelsPerUnit;
        controller->TouchHold(finger, nullptr);
    }
    finger->pointerPress = nullptr;
    controller->TouchEnd(finger, nullptr);
    // Restored before the ten steps, so that a speed kept from the drag would carry the camera on
    // and be noticed.
    Vantor::Time::SetTimeScale(1.0f);
    Player::Step(10);
    const Vector3 position = controller->PositionCamera();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.z));
    // Of the four drags the first only starts the pan, which leaves 3 × 0.15 = 0.45.
    EXPECT_NEAR(position.x, 0.45f, 1e-3f);  // the pan moved it, the paused drag gave no speed
}

TEST_F(CameraTouchTest, LongPanKeepsEveryCornerOnTheGround) {
    auto* finger = Pointer(Screen({0, 0, 0}, 0, 0));
    controller->TouchBegin(finger, nullptr);
    // After the first, 39 drags ask for 5.85 along x and -3.9 along z. Both pass the limit of 3,
    // so both axes are clamped.
    for (int frame = 0; frame < 40; ++frame) {
        Player::Step();
        finger->position.x -= 0.15f * PixelsPerUnit;
        finger->position.y += 0.1f * PixelsPerUnit;
        controller->TouchHold(finger, nullptr);
        ExpectCornersInside();
    }
    // The view of 4 stops at the ground's edge of 5.
    ExpectNear(controller->PositionCamera(), {3, 10, -3});
    finger->pointerPress = nullptr;
    controller->TouchEnd(finger, nullptr);
    // The drag was still heading off the ground at the release, so the glide has to respect the
    // limit too.
    for (int frame = 0; frame < 30; ++frame) {
        Player::Step();
        ExpectCornersInside();
    }
}

TEST_F(CameraTouchTest, ConsistentProcessorIsOfferedHoldsAsBeginsAndNoEndItDidNotTake) {
    process.consistent = true;
    auto* finger = Pointer(Screen({0, 0, 0}, 0, 0));
    controller->TouchBegin(finger, nullptr);
    Player::Step();
    controller->TouchHold(finger, nullptr);
    // Up to here the begin and the hold have both been refused, and the hold was logged as a
    // begin.
    process.takeBegin = true;
    Player::Step();
    controller->TouchHold(finger, nullptr);  // taken as a begin: the sequence starts
    Player::Step();
    controller->TouchHold(finger, nullptr);
    // The last hold answered false and the sequence still stands: refusing a hold does not end it.
    EXPECT_TRUE(controller->TouchSequence());
    EXPECT_EQ(process.calls, (Lines{"begin", "begin", "begin", "hold"}));

    // A new processor mid-touch: its first hold is a begin, and a refused touch gets no end.
    RecordingProcess next;
    next.consistent = true;
    controller->TouchProcess(&next);
    // Changing the processor drops the sequence, so the new one gets no hold or end for a touch it
    // has not taken.
    EXPECT_FALSE(controller->TouchSequence());
    Player::Step();
    controller->TouchHold(finger, nullptr);
    finger->pointerPress = nullptr;
    controller->TouchEnd(finger, nullptr);
    EXPECT_EQ(next.calls, (Lines{"begin"}));

    // Taken sequences end once.
    next.takeBegin = true;
    finger->pointerPress = ground->sceneObject();
    controller->TouchBegin(finger, nullptr);
    finger->pointerPress = nullptr;
    controller->TouchEnd(finger, nullptr);
    // The first end closed the sequence, so this one has nothing to report.
    controller->TouchEnd(finger, nullptr);
    EXPECT_EQ(next.calls, (Lines{"begin", "begin", "end"}));
}

// A processor that is a scene component, like the level manager.
struct ComponentProcess : Vantor::Behaviour, RecordingProcess {};

TEST_F(CameraTouchTest, ADestroyedComponentProcessorIsNoProcessor) {
    auto* manager = Make("Level")->AddComponent<ComponentProcess>();
    // Displaces the fixture's processor, which must stay silent to the end: losing the component
    // does not bring the earlier one back.
    controller->TouchProcess(manager);
    EXPECT_EQ(controller->TouchProcess(), manager);
    Vantor::Object::DestroyImmediate(manager->sceneObject());  // gone without removing itself
    EXPECT_EQ(controller->TouchProcess(), nullptr);
    auto* finger = Pointer(Screen({0, 0, 0}, 0, 0));
    controller->TouchBegin(finger, nullptr);  // no call into freed memory
    controller->TouchHold(finger, nullptr);
    controller->TouchEnd(finger, nullptr);
    EXPECT_TRUE(process.calls.empty());
}

// The three begins lack one thing each: the activity, then the pointers, then the ground. The
// activity is restored from the settings in between, so the later ones are ignored for their own
// reason.
TEST_F(CameraTouchTest, TouchesAreIgnoredWithoutActivityGroundOrPointer) {
    auto* finger = Pointer(Screen({0, 0, 0}, 1, 1));
    controller->TouchActive(CameraVantor::TouchActivity::None);
    EXPECT_FALSE(controller->IsTouchActive());
    controller->TouchBegin(finger, nullptr);
    controller->TouchActive(controller->TouchSetup());
    controller->TouchBegin(nullptr, nullptr);
    Vantor::Object::DestroyImmediate(ground->sceneObject());
    controller->TouchBegin(finger, nullptr);
    controller->TouchHold(finger, nullptr);
    controller->TouchEnd(finger, nullptr);
    EXPECT_TRUE(process.calls.empty());
}

TEST_F(CameraTouchTest, PinchAndWheelZoom) {
    // Orthographic: zoom × d / baseline, clamped to near.
    controller->ZoomCamera(CameraZoom::Middle);
    auto* a = Pointer({400, 500});
    auto* b = Pointer({600, 500});
    // The begin fixes two references: the distance of 200 pixels and the middle's zoom of 1.5.
    controller->TouchBegin(a, b);
    b->position = {700, 500};
    // 1.5 × 300 / 200 = 2.25, above the 2 of near.
    controller->TouchHold(a, b);
    EXPECT_EQ(controller->ZoomCamera(), CameraZoom::Near);  // asked 2.25
    a->position = {650, 500};
    // 1.5 × 50 / 200 = 0.375. The factor still applies to the zoom at the begin and not to the
    // clamped one, so overshooting does not shift the rest of the pinch.
    controller->TouchHold(a, b);
    EXPECT_EQ(controller->ZoomCamera(), CameraZoom::Far);  // asked 0.375

    // A baseline of 0 (the second pointer joined unseen) leaves the zoom alone.
    controller->ZoomCamera(CameraZoom::New(0.1f));
    auto* c = Pointer({300, 300}, false);
    controller->TouchBegin(a, c);  // one pointer released: no baseline
    c->pointerPress = ground->sceneObject();
    // Both are pressed now, but dividing by the baseline of 0 would give infinity, which the clamp
    // would turn into a jump to near.
    controller->TouchHold(a, c);
    EXPECT_FLOAT_EQ(controller->ZoomCamera().value, 0.1f);

    // The wheel: scrollScale 0.1 per unit.
    controller->TouchScroll({0, 1});
    EXPECT_NEAR(controller->ZoomCamera().value, 0.2f, 1e-6f);
    controller->TouchActive(CameraVantor::TouchActivity::ActiveMove);
    // With moving as the one allowed activity, the wheel changes nothing.
    controller->TouchScroll({0, 1});
    EXPECT_NEAR(controller->ZoomCamera().value, 0.2f, 1e-6f);
}

// In perspective the pinch adds instead of multiplying: 108 more pixels at 1/216 each add 0.5 to
// the middle's 1.5. The 216 is a fifth of the width of 1080; taken from the height it would be
// 384.
TEST_F(CameraTouchTest, PerspectivePinchUsesTheSmallerScreenSide) {
    auto profile = Vantor::Device::Profile();
    profile.screenWidth = 1080;
    profile.screenHeight = 1920;
    Vantor::Device::SetProfile(profile);
    EXPECT_FLOAT_EQ(setup->setup.PinchFov(), 1.0f / 216.0f);
    camera->SetOrthographic(false);
    controller->ZoomCamera(CameraZoom::Middle);
    auto* a = Pointer({400, 900});
    auto* b = Pointer({600, 900});
    controller->TouchBegin(a, b);
    b->position = {708, 900};
    controller->TouchHold(a, b);
    EXPECT_NEAR(controller->ZoomCamera().Zoom(), 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(controller->FovZoom(108.0f), 0.5f);
    // Without settings there is no scale to apply, so both conversions answer 0.
    controller->cameraSetup = nullptr;
    EXPECT_EQ(controller->FovZoom(108.0f), 0.0f);
    EXPECT_EQ(controller->ScrollZoom(1.0f), 0.0f);
}

// Two pressed pointers give their midpoint, and a released one gives way to a pressed one. With
// both released a position is still given, though nothing counts as moving.
TEST_F(CameraTouchTest, PointerPositionAndPinchRules) {
    auto* a = Pointer({100, 100});
    auto* b = Pointer({300, 500});
    auto* up = Pointer({900, 900}, false);
    struct Case {
        const Vantor::PointerEventData* first;
        const Vantor::PointerEventData* second;
        // The answer of TouchPinch: true when both pointers are there, pressed or not.
        bool given;
        Vector2 position;
        // Above 0 only when both are pressed; from (100, 100) to (300, 500) it is about 447.2.
        float pinch;
        bool pressed;
    };
    for (const Case& c : {Case{a, b, true, {200, 300}, std::sqrt(200.0f * 200.0f + 400.0f * 400.0f), true},
                          Case{up, b, true, {300, 500}, 0.0f, true}, Case{a, up, true, {100, 100}, 0.0f, true},
                          Case{up, up, true, {900, 900}, 0.0f, false}, Case{nullptr, b, false, {300, 500}, 0.0f, true},
                          Case{nullptr, nullptr, false, {0, 0}, 0.0f, false}}) {
        Vector2 position;
        EXPECT_EQ(CameraVantor::TouchPosition(c.first, c.second, position), c.first || c.second);
        EXPECT_EQ(position, c.position);
        // Starts at -1, so the expected 0 has to be written even by a call that answers false.
        float pinch = -1.0f;
        EXPECT_EQ(CameraVantor::TouchPinch(c.first, c.second, pinch), c.given);
        EXPECT_FLOAT_EQ(pinch, c.pinch);
        EXPECT_EQ(CameraVantor::TouchMove(c.first, c.second), c.pressed);
    }
}

}  // namespace
}  // namespace Quorvik::Engine
