/*
 * Checks the timed camera moves: a request starts one, frames stepped by hand drive it, and a
 * callback reports its end. The fixture takes the position limit away and wakes the controller, so
 * targets are reached unclamped. A test then counts callbacks in captured integers and steps a
 * bounded number of frames, so a move that does not finish fails an expectation instead of
 * hanging.
 */
#include <gtest/gtest.h>

#include "tests/Runtime/Engine/Camera/CameraScene.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Player;
using Vantor::Quaternion;
using Vantor::Vector3;

class CameraMovesTest : public CameraScene {
protected:
    // The base call comes first because it creates setup. The limit has to go for the turn-around
    // test, whose centre lies near z 5.8, past the ground's edge of 5.
    void SetUp() override {
        CameraScene::SetUp();
        setup->setup.positionLimit = CameraVantor::PositionLimit::Infinity;
        MakeController();
        Player::Step();
    }
    // Steps until the callback ran (at most `limit` frames); the frames stepped.
    int StepUntil(const int& called, int limit = 120) {
        // The counter must be 0 on entry, or no frame is stepped. It is read again through the
        // reference on each pass, so a callback that runs inside Step ends the loop.
        int frames = 0;
        while (called == 0 && frames < limit) {
            Player::Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(CameraMovesTest, ZeroTimeMovesAtOnceAndCallsBackInsideTheCall) {
    int called = 0;
    controller->AnimateZoomCamera(CameraZoom::Near, 0.0f, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(controller->ZoomCamera(), CameraZoom::Near);
    controller->AnimateCenterCamera({1, 0, 2}, 0.0f, [&] { ++called; });
    controller->AnimatePositionCamera({3, 10, 3}, -1.0f, [&] { ++called; });
    controller->AnimateRotationCamera(Quaternion::Euler(90, 10, 0), 0.0f, false, [&] { ++called; });
    controller->AnimateAroundCamera(Quaternion::Euler(90, 20, 0), 0.0f, false, nullptr);
    // Zoom, centre, position and rotation count one each; the turn-around passes no callback.
    EXPECT_EQ(called, 4);
    // The position request overrides the centre one before it. Looking straight down, the
    // turn-around has its centre directly below the camera, so it leaves the position alone.
    ExpectNear(controller->PositionCamera(), {3, 10, 3});
    EXPECT_EQ(controller->RotationCamera(), Quaternion::Euler(90, 20, 0));
}

TEST_F(CameraMovesTest, ZoomRoutineEasesToTheExactTargetAndCallsBackOnce) {
    int called = 0;
    std::vector<float> zooms;
    controller->AnimateZoomCamera(CameraZoom::Near, 0.5f, [&] { ++called; });
    for (int frame = 0; frame < 60 && called == 0; ++frame) {
        // Read before the step, so the list gets one entry per step, with the starting zoom in it
        // and the final one left out.
        zooms.push_back(controller->ZoomCamera().Zoom());
        Player::Step();
    }
    EXPECT_EQ(called, 1);
    EXPECT_EQ(controller->ZoomCamera(), CameraZoom::Near);
    // 0.5 s of 1/60 s frames: the timer passes 0.5 in the 30th step.
    EXPECT_EQ(zooms.size(), 30u);
    for (std::size_t i = 1; i < zooms.size(); ++i) EXPECT_GE(zooms[i], zooms[i - 1]) << i;
    Player::Step(10);
    EXPECT_EQ(called, 1);
}

TEST_F(CameraMovesTest, CentreAndPositionRoutinesEndOnTheTarget) {
    int called = 0;
    controller->AnimateCenterCamera({2, 5, -1}, 0.25f, [&] { ++called; });
    // 0.25 s is about 15 frames; a callback that did not come would return the limit of 120.
    EXPECT_LT(StepUntil(called), 30);
    // The y of 5 in the request drops out, since the centre is a point on the ground plane.
    ExpectNear(controller->CenterCamera(), {2, 0, -1});
    called = 0;
    controller->AnimatePositionCamera({-1, 10, 1}, 0.25f, [&] { ++called; });
    EXPECT_LT(StepUntil(called), 30);
    ExpectNear(controller->PositionCamera(), {-1, 10, 1});
}

TEST_F(CameraMovesTest, ANewRequestReplacesTheRunningOneWithoutItsCallback) {
    int first = 0, second = 0;
    controller->AnimatePositionCamera({2, 10, 0}, 0.5f, [&] { ++first; });
    Player::Step(3);
    controller->AnimatePositionCamera({-2, 10, 0}, 0.2f, [&] { ++second; });
    StepUntil(second);
    // Together with the 3 frames before, this goes past the 30 frames the first request needed, so
    // a late callback would show.
    Player::Step(40);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ExpectNear(controller->PositionCamera(), {-2, 10, 0});
    // Rotation and turn-around share a slot; StopState empties every slot.
    int turned = 0;
    // The weights 1, 10 and 100 let a wrong sum tell which callback ran.
    controller->AnimateRotationCamera(Quaternion::Euler(90, 90, 0), 0.5f, false, [&] { ++turned; });
    controller->AnimateAroundCamera(Quaternion::Euler(90, 45, 0), 0.5f, false, [&] { turned += 10; });
    controller->AnimateZoomCamera(CameraZoom::Far, 0.5f, [&] { turned += 100; });
    Player::Step(2);
    controller->StopState();
    Player::Step(60);
    EXPECT_EQ(turned, 0);
}

TEST_F(CameraMovesTest, EndlessRotationTurnsPastTheTargetAndNeverCallsBack) {
    int called = 0;
    const Quaternion start = controller->RotationCamera();
    const Quaternion target = Quaternion::Euler(90, 90, 0);
    controller->AnimateRotationCamera(target, 0.5f, true, [&] { ++called; });
    Player::Step(45);  // 1.5 times the time
    EXPECT_EQ(called, 0);
    // The target is 90° from the start. At an even pace the turn has covered about 135°, while one
    // that stopped on the target would read 90 and miss the bound.
    EXPECT_GT(Quaternion::Angle(start, controller->RotationCamera()), 100.0f);
    Player::Step(200);
    EXPECT_EQ(called, 0);
    // A finite one stops on the target.
    controller->AnimateRotationCamera(target, 0.25f, false, [&] { ++called; });
    StepUntil(called);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(controller->RotationCamera(), target);
}

TEST_F(CameraMovesTest, TurnAroundKeepsTheCentrePoint) {
    // The tilt matters: looking straight down, a turn on the spot would keep the centre as well.
    // At 60° and height 10 the centre lies about 5.8 ahead, so the position has to circle it.
    controller->UpdateRotation(Quaternion::Euler(60, 0, 0));
    const Vector3 centre = controller->CenterCamera();
    int called = 0;
    controller->AnimateAroundCamera(Quaternion::Euler(60, 90, 0), 0.25f, false, [&] { ++called; });
    for (int frame = 0; frame < 30 && called == 0; ++frame) {
        Player::Step();
        ExpectNear(controller->CenterCamera(), centre, 1e-3f);
    }
    EXPECT_EQ(called, 1);
    EXPECT_EQ(controller->RotationCamera(), Quaternion::Euler(60, 90, 0));
}

}  // namespace
}  // namespace Quorvik::Engine
