/*
 * Drives a touch input service with simulated fingers, mouse, wheel, keys, focus changes and a
 * gyroscope, and checks which events it raises and in what order. The fixture writes a small
 * database to a temporary folder, launches the global scene from it and subscribes a handler to
 * the events before the first frame. A test then changes the simulated input, advances the player
 * by whole frames and compares the text lines gathered in the shared log. Since events are
 * compared as one ordered list, a missing, extra or swapped event fails the test.
 */
#include "Runtime/Engine/Touch/TouchGlobal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/DevGlobal.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Input/Input.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;
using Vantor::Input;
using Vantor::KeyCode;
using Vantor::Player;
using Vantor::TouchPhase;
using Vantor::Vector2;

// The phase is used as an index into the name table, so the table must keep the order of the
// enum's values. The casts cut off fractions, which is harmless for the whole coordinates used
// here.
std::string Text(const TouchInfo& t) {
    static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return std::to_string(t.ID) + " " + phases[static_cast<int>(t.Phase)] + " (" +
           std::to_string(static_cast<int>(t.CurrentPosition.x)) + "," +
           std::to_string(static_cast<int>(t.CurrentPosition.y)) + ")";
}

// Four decimals are enough to tell a unit diagonal, printed as 0.7071, from an unscaled 1.0000,
// while hiding float noise in the last digits.
std::string Text(Vector2 v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.4f,%.4f)", v.x, v.y);
    return buffer;
}

// The service alone in the global scene, with every event written down in order.
class TouchGlobalTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        Vantor::MainThread::Bind();
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        // The process id and the test name keep folders apart when tests run in parallel. Removing
        // the folder first clears what an aborted run with the same name may have left.
        dir = fs::temp_directory_path() / ("trevalo_touch_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Resources");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the database is launched.
        std::ofstream(dir / "Resources/Database.json") << R"({
  "$type": "Quorvik.Engine.AppDatabase",
  "recordsResource": [
    {"type": "Quorvik.Engine.TouchGlobal", "assembly": "", "refers": ["Assets/Resources/Globals/TouchGlobal.prefab"]}
  ]
})";
        Vantor::Resources::SetRoot((dir / "Resources").string());
        TouchGlobal::RegisterTypes();
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        // The scene is launched from the database just set, so these two lines can't be swapped.
        App::SetScene(App::AppScene::Launch(*App::Database()));
        // A fatal failure here ends SetUp and the test body is not run, so the tests can use the
        // service pointer without checking it.
        ASSERT_TRUE(AppGlobal::TryInstance(service));
        Input::SetTouchSupported(true);
        Input::SetMousePresent(false);
        // Subscribing comes before the first step, so anything the service raised while starting
        // would show up in the first log a test takes.
        Listen();
        Player::Step();  // the service starts; its updates run from here on
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the handlers capture this. Left
        // subscribed, they would write into a destroyed log during the next test.
        for (const auto& remove : removes) remove();
        DevGlobal::Gizmo = false;
        Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        Vantor::Resources::SetRoot("");
        Vantor::Debug::SetConsoleWriter(nullptr);
        fs::remove_all(dir);
    }

    template <typename E, typename H>
    void On(E& event, H handler) {
        // The removal closure keeps a reference to the event and a copy of the handle, so an event
        // passed here must live until TearDown. The handler's type is free because events carry
        // none, one or two arguments.
        auto handle = event.Add(handler);
        removes.push_back([&event, handle] { event.Remove(handle); });
    }
    void Listen() {
        On(TouchGlobal::OnTouchDown, [this](TouchInfo t) { log.push_back("down " + Text(t)); });
        On(TouchGlobal::OnTouchHold, [this](TouchInfo t) { log.push_back("hold " + Text(t)); });
        On(TouchGlobal::OnTouchUp, [this](TouchInfo t) { log.push_back("up " + Text(t)); });
        On(TouchGlobal::OnZoomBegin, [this](TouchInfo a, TouchInfo b) { log.push_back("zoom " + Text(a) + " " + Text(b)); });
        On(TouchGlobal::OnZoomHold, [this](TouchInfo a, TouchInfo b) { log.push_back("pinch " + Text(a) + " " + Text(b)); });
        On(TouchGlobal::OnZoomEnd, [this](TouchInfo, TouchInfo) { log.push_back("zoom end"); });
        On(TouchGlobal::OnScroll, [this](Vector2 d) { log.push_back("scroll " + Text(d)); });
        On(TouchGlobal::OnMovePress, [this] { log.push_back("press"); });
        On(TouchGlobal::OnMoveUp, [this] { log.push_back("move up"); });
        On(TouchGlobal::OnMoveDown, [this] { log.push_back("move down"); });
        On(TouchGlobal::OnMoveLeft, [this] { log.push_back("move left"); });
        On(TouchGlobal::OnMoveRight, [this] { log.push_back("move right"); });
        On(TouchGlobal::OnMoveHold, [this](Vector2 d) { log.push_back("move " + Text(d)); });
        On(TouchGlobal::OnMoveRelease, [this] { log.push_back("release"); });
    }
    // Returns the lines gathered since the last call and leaves the log empty, so an expectation
    // covers just the frames stepped in between.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    using Lines = std::vector<std::string>;
    fs::path dir;
    TouchGlobal* service = nullptr;
    Lines log;
    std::vector<std::function<void()>> removes;
};

TEST_F(TouchGlobalTest, OneFingerTapsDownHoldsEveryFrameAndLifts) {
    Input::BeginTouch(4, {10, 20});
    Player::Step();
    EXPECT_EQ(Take(), Lines{"down 4 Began (10,20)"});
    EXPECT_EQ(service->lastMainTouch.StartPosition, Vector2(10, 20));
    EXPECT_EQ(service->lastMainTouch.PreviousPosition, Vector2(10, 20));
    Input::MoveTouch(4, {12, 20});
    Player::Step(2);
    // The main touch is reported as Stationary even in the frame in which it moved from 10 to 12;
    // the new position shows in the coordinates, not in the phase.
    EXPECT_EQ(Take(), (Lines{"hold 4 Stationary (12,20)", "hold 4 Stationary (12,20)"}));
    Input::EndTouch(4);
    Player::Step();
    EXPECT_EQ(Take(), Lines{"up 4 Ended (12,20)"});
    EXPECT_FALSE(service->lastMainTouch.IsValid());
    Player::Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(TouchGlobalTest, SecondFingerMakesAZoomPairAndNeverTakesTheMainTouch) {
    Input::BeginTouch(1, {10, 10});
    Player::Step();
    EXPECT_EQ(Take(), Lines{"down 1 Began (10,10)"});
    Input::BeginTouch(2, {50, 50});
    Player::Step();
    // The main touch is reported first and the pair after it. Finger 1 still gets its hold event
    // while the zoom runs.
    EXPECT_EQ(Take(), (Lines{"hold 1 Stationary (10,10)", "zoom 1 Stationary (10,10) 2 Began (50,50)"}));
    Input::MoveTouch(2, {60, 60});
    Player::Step();
    EXPECT_EQ(Take(), (Lines{"hold 1 Stationary (10,10)", "pinch 1 Stationary (10,10) 2 Moved (60,60)"}));
    Input::EndTouch(2);
    Player::Step();  // still two touches this frame, one of them ended
    Player::Step();
    // Two frames are checked together. In the first, the ended finger still counts and gives one
    // more pinch; in the second, one touch is left and the zoom ends.
    EXPECT_EQ(Take(), (Lines{"hold 1 Stationary (10,10)", "pinch 1 Stationary (10,10) 2 Ended (60,60)",
                             "hold 1 Stationary (10,10)", "zoom end"}));
}

TEST_F(TouchGlobalTest, LostFingerAndNewFingerInOneFrameGiveUpThenDown) {
    Input::BeginTouch(1, {10, 10});
    Player::Step();
    Take();
    Input::CancelTouch(1);
    Player::Step();  // a cancelled touch is updated once more
    EXPECT_EQ(Take(), Lines{"hold 1 Stationary (10,10)"});
    Input::BeginTouch(7, {30, 40});
    Player::Step();
    // The up event comes a frame after the cancel, once finger 1 is missing from the input. It
    // carries the last known position with the phase Ended, and precedes the down of finger 7, so
    // two main touches never overlap.
    EXPECT_EQ(Take(), (Lines{"up 1 Ended (10,10)", "down 7 Began (30,40)"}));
}

TEST_F(TouchGlobalTest, MouseButtonIsTheMainTouchWithIdZero) {
    Input::SetTouchSupported(false);
    Input::SetMousePresent(true);
    Input::SetMousePosition({5, 5});
    Input::SetMouseButton(0, true);
    Player::Step();
    Input::SetMousePosition({8, 9});
    Player::Step();
    Input::SetMouseButton(0, false);
    Player::Step();
    // The button follows the same down, hold, up sequence as a finger, and the up event carries
    // the last mouse position, (8,9).
    EXPECT_EQ(Take(), (Lines{"down 0 Began (5,5)", "hold 0 Stationary (8,9)", "up 0 Ended (8,9)"}));
}

TEST_F(TouchGlobalTest, WheelIsReportedOnlyAboveTheThreshold) {
    Input::SetMousePresent(true);
    // The components count together: 0.09 alone is too small, yet 0.08 with 0.07, a length of
    // about 0.106, is raised. The pair -0.05 and 0.05, about 0.071 long, is not.
    for (const auto& [delta, raised] : std::vector<std::pair<Vector2, bool>>{
             {{0, 0.09f}, false}, {{0, 0.2f}, true}, {{-0.05f, 0.05f}, false}, {{0.08f, 0.07f}, true}}) {
        Input::SetMouseScroll(delta);
        Player::Step();
        EXPECT_EQ(Take(), raised ? Lines{"scroll " + Text(delta)} : Lines{}) << Text(delta);
    }
}

TEST_F(TouchGlobalTest, DirectionKeysPressOnceHoldTheUnitSumAndRelease) {
    Input::SetKey(KeyCode::RightArrow, true);
    Player::Step();
    Input::SetKey(KeyCode::A, true);
    Player::Step();
    Input::SetKey(KeyCode::RightArrow, false);
    Input::SetKey(KeyCode::A, false);
    Player::Step();
    // Right and A cancel out to a zero sum, but keys are still held, so a zero move is raised
    // rather than a release. The second key brings no new press.
    EXPECT_EQ(Take(), (Lines{"press", "move right", "move (1.0000,0.0000)", "move (0.0000,0.0000)", "release"}));
    Input::SetKey(KeyCode::W, true);
    Input::SetKey(KeyCode::D, true);
    Player::Step();
    // W and D add up to (1,1), which is scaled to length one. Of the two directions, right is the
    // one announced.
    EXPECT_EQ(Take(), (Lines{"press", "move right", "move (0.7071,0.7071)"}));
}

TEST_F(TouchGlobalTest, FocusLossLiftsAtOnceAndTheFingerMustTouchAgain) {
    Input::BeginTouch(1, {10, 10});
    Input::SetKey(KeyCode::UpArrow, true);
    Player::Step();
    Take();
    Player::Focus(false);
    // No frame is stepped between the focus change and this check, so both events must be raised
    // inside the Focus call itself.
    EXPECT_EQ(Take(), (Lines{"up 1 Ended (10,10)", "release"}));
    Input::SetKey(KeyCode::UpArrow, false);
    Player::Focus(true);
    Player::Step(2);
    EXPECT_TRUE(Take().empty());  // the finger still down is not a new touch
    Input::EndTouch(1);
    Player::Step();
    Input::BeginTouch(2, {3, 3});
    Player::Step();
    EXPECT_EQ(Take(), Lines{"down 2 Began (3,3)"});
}

TEST_F(TouchGlobalTest, NothingIsRaisedWhileSkippedButProcessInputStillRuns) {
    DevGlobal::Gizmo = true;
    Input::BeginTouch(1, {10, 10});
    Player::Step();
    EXPECT_TRUE(Take().empty());
    Input::EndTouch(1);
    Player::Step();
    DevGlobal::Gizmo = false;
    TouchGlobal::IgnoreUpdate(true);
    EXPECT_TRUE(TouchGlobal::IgnoreUpdate());
    Player::Step();
    EXPECT_TRUE(Take().empty());  // a touch that began while skipped is not seen
    Input::BeginTouch(2, {20, 20});
    // IgnoreUpdate is still true here, so the down event comes from this direct call and not from
    // a frame. DismissInput below likewise ends the touch without a step.
    TouchGlobal::ProcessInput();
    EXPECT_EQ(Take(), Lines{"down 2 Began (20,20)"});
    TouchGlobal::DismissInput();
    EXPECT_EQ(Take(), Lines{"up 2 Ended (20,20)"});
}

TEST_F(TouchGlobalTest, BuildingTheDeveloperMenuEndsEverythingInProgress) {
    DevCapture menu(true);
    // The service was enabled in SetUp, before the menu existed. Switching it off and on makes it
    // run its enabling code again, now with the menu present.
    service->SetEnabled(false);
    service->SetEnabled(true);  // enabled with the menu there: its builder is added
    Input::BeginTouch(1, {10, 10});
    Player::Step();
    Take();
    DevRecorder recorder;
    ASSERT_TRUE(recorder.Collect());
    EXPECT_EQ(Take(), Lines{"up 1 Ended (10,10)"});
    EXPECT_TRUE(recorder.Pages().empty());  // a builder with no page of its own
    // Disabling takes the builder out again, so the next collection finds nothing to run and
    // returns false.
    service->SetEnabled(false);
    EXPECT_FALSE(recorder.Collect());
}

TEST_F(TouchGlobalTest, GyroscopeAttitudeTurnsIntoTheEngineSpace) {
    Input::gyro().SetAttitude(Vantor::Quaternion(0.1f, 0.2f, 0.3f, 0.9f));
    TouchGlobal::EnableGyro(true);
    EXPECT_FALSE(Input::gyro().enabled());  // no gyroscope on this device
    Input::SetGyroSupported(true);
    TouchGlobal::EnableGyro(true);
    const Vantor::Quaternion q = TouchGlobal::RotationGyro();
    // From the attitude (0.1, 0.2, 0.3, 0.9), z and w change sign and x is kept.
    EXPECT_FLOAT_EQ(q.z, -0.3f);
    EXPECT_FLOAT_EQ(q.w, -0.9f);
    EXPECT_FLOAT_EQ(q.x, 0.1f);
}

TEST(TouchInfoTest, UpdatePositionPointsAgainstTheMotion) {
    TouchInfo touch({10, 10}, 3);
    touch.UpdatePosition({13, 14});
    // Delta is the old position minus the new one: 10 - 13 = -3 and 10 - 14 = -4.
    EXPECT_EQ(touch.Delta, Vector2(-3, -4));
    EXPECT_EQ(touch.PreviousPosition, Vector2(10, 10));
    EXPECT_EQ(touch.StartPosition, Vector2(10, 10));
    EXPECT_FALSE(TouchInfo::Zero.IsValid());
    // The invalid touch also has the phase Began, so code must ask IsValid and can't tell from the
    // phase whether a touch exists.
    EXPECT_EQ(TouchInfo::Zero.Phase, TouchPhase::Began);
}

}  // namespace
}  // namespace Quorvik::Engine
