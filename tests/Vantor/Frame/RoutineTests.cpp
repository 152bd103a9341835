/*
 * Checks when coroutines resume, nest, stop and fail, by starting them on a host behaviour and
 * stepping the player in 0.25 s frames. The routines write their milestones, often with the frame
 * number, into a shared list, and a local guard adds an entry when a coroutine frame is destroyed.
 * StartCoroutine runs a routine up to its first real wait, so entries can exist before a step is
 * taken. Lambdas that capture must outlive their routines, since the captures live in the closure
 * and not in the coroutine frame.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/RoutineRunner.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Frame/WaitUntil.h"
#include "Vantor/Frame/WaitWhile.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

namespace {

std::vector<std::string> trace;

struct Gone {
    std::string text;
    ~Gone() { trace.push_back(text); }
};

class Host : public Behaviour {};

class Routines : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        trace.clear();
        Player::virtualClock()->SetFrameSeconds(0.25);
        object = SceneObject::Create("host");
        host = object->AddComponent<Host>();
    }
    SceneObject* object = nullptr;
    Host* host = nullptr;
};

std::string F() { return std::to_string(Time::frameCount()); }

Routine Timed(bool realtime, float seconds) {
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    trace.push_back("done " + F());
}

struct WaitCase {
    bool realtime;
    float seconds;
    float timeScale;
    std::string expected;  // the frame it resumes in, or "" for not within 8 frames
};

class Waits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

// Frame 0 already counts 0.25 s, so 0.5 s is reached in frame 1, and 0.6 s, lying between 0.5 and
// 0.75, in frame 2. At half scale a frame adds 0.125 s, which puts 0.5 s in frame 3.
TEST_P(Waits, ResumeOnTheirClock) {
    const auto& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    host->StartCoroutine(Timed(c.realtime, c.seconds));
    Player::Step(8);
    EXPECT_EQ(trace, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{"done " + c.expected});
}

INSTANTIATE_TEST_SUITE_P(Cases, Waits,
                         ::testing::Values(WaitCase{false, 0.5f, 1.0f, "1"},   // time 0.5 in frame 1
                                           WaitCase{false, 0.0f, 1.0f, "0"},   // not in the starting step: the next frame
                                           WaitCase{false, 0.5f, 0.5f, "3"},   // scaled: half speed
                                           WaitCase{false, 0.5f, 0.0f, ""},    // frozen
                                           WaitCase{true, 0.5f, 0.0f, "1"},    // real time ignores the scale
                                           WaitCase{true, 0.6f, 1.0f, "2"}));

// Waits that are already satisfied do not suspend, so the entry is there with no step taken. A
// zero WaitForSeconds differs: it goes on in frame 0.
TEST_F(Routines, RealtimeZeroAndReadyWaitsContinueAtOnce) {
    auto r = []() -> Routine {
        co_await WaitForSecondsRealtime{0.0f};
        co_await WaitUntil([] { return true; });
        co_await WaitWhile([] { return false; });
        trace.push_back("start");
    };
    host->StartCoroutine(r());
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
}

TEST_F(Routines, PredicateWaitsArePolledOncePerFrame) {
    int polls = 0;
    bool open = false;
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++polls;
            return open;
        });
        trace.push_back("open " + F());
    };
    host->StartCoroutine(r());
    // The first poll happens inside StartCoroutine; three steps add three more. Set after that,
    // the flag is seen by the fifth poll, in frame 3.
    EXPECT_EQ(polls, 1);
    Player::Step(3);
    EXPECT_EQ(polls, 4);
    open = true;
    Player::Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"open 3"}));
    EXPECT_EQ(RoutineRunner::Count(host), 0u);
}

Routine Child(int frames, std::string name) {
    trace.push_back(name + " begin " + F());
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    trace.push_back(name + " end " + F());
}

TEST_F(Routines, NestedRoutinesRunAtOnceAndParentResumesRightAfter) {
    auto parent = []() -> Routine {
        trace.push_back("parent begin");
        co_await Child(0, "instant");
        trace.push_back("after instant");
        // Suspends twice, so the parent is parked with it until frame 1 and goes on within the
        // same step as the child's end.
        co_await Child(2, "slow");
        trace.push_back("after slow " + F());
    };
    host->StartCoroutine(parent());
    EXPECT_EQ(trace, (std::vector<std::string>{"parent begin", "instant begin 0", "instant end 0", "after instant",
                                               "slow begin 0"}));
    Player::Step(3);
    EXPECT_EQ(trace.back(), "after slow 1");  // begun before the first frame: frames 0 and 1
    EXPECT_EQ(trace[trace.size() - 2], "slow end 1");
}

TEST_F(Routines, StopsAndRaii) {
    // The name is a by-value parameter, so it is kept in the coroutine frame and lives as long as
    // the routine does.
    auto forever = [](std::string name) -> Routine {
        Gone g{name + " gone"};
        for (;;) co_await NextFrame{};
    };
    RoutineHandle a = host->StartCoroutine(forever("a"));
    host->StartCoroutine(forever("b"));
    auto* other = SceneObject::Create("other")->AddComponent<Host>();
    other->StartCoroutine(forever("c"));
    EXPECT_TRUE(RoutineRunner::IsRunning(a));
    other->StopCoroutine(a);  // not its routine
    EXPECT_TRUE(RoutineRunner::IsRunning(a));
    host->StopCoroutine(a);
    EXPECT_FALSE(RoutineRunner::IsRunning(a));
    EXPECT_EQ(trace, (std::vector<std::string>{"a gone"}));
    host->StopAllCoroutines();
    EXPECT_EQ(trace.back(), "b gone");
    EXPECT_EQ(RoutineRunner::Count(other), 1u);

    // Deactivating the object stops its routines; destroying does too.
    other->sceneObject()->SetActive(false);
    EXPECT_EQ(trace.back(), "c gone");
    // On an inactive object no routine is started and the handle tests false.
    EXPECT_FALSE(other->StartCoroutine(forever("d")));
    host->StartCoroutine(forever("e"));
    Object::Destroy(object);
    Player::Step();
    EXPECT_EQ(trace.back(), "e gone");
    EXPECT_EQ(RoutineRunner::Count(), 0u);
}

TEST_F(Routines, RoutineStoppingItsOwnerFinishesItsStepFirst) {
    auto r = [this]() -> Routine {
        Gone g{"frame gone"};
        co_await NextFrame{};
        // Disabling the host stops the routine that is making this call. Its frame cannot be
        // destroyed while its own code runs, so the stop takes hold at the next co_await: the
        // guard logs there and the last entry is not reached.
        host->SetEnabled(false);
        trace.push_back("still running");
        co_await NextFrame{};
        trace.push_back("never");
    };
    host->StartCoroutine(r());
    Player::Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"still running", "frame gone"}));
}

TEST_F(Routines, ExceptionStopsOnlyThatRoutine) {
    auto bad = []() -> Routine {
        Gone g{"bad gone"};
        co_await NextFrame{};
        // Unwinding destroys the guard, hence "bad gone" in frame 0. The exception stays within
        // this routine: the other one still gets its three frames and finishes in frame 2.
        throw std::runtime_error("boom");
    };
    auto good = []() -> Routine {
        for (int i = 0; i < 3; ++i) co_await NextFrame{};
        trace.push_back("good done");
    };
    host->StartCoroutine(bad());
    host->StartCoroutine(good());
    Player::Step(4);
    EXPECT_EQ(trace, (std::vector<std::string>{"bad gone", "good done"}));
}

class Gate : public CustomYield {
public:
    bool open = false;
    int asked = 0;
    // Asked once when the wait begins and then once a frame, so two steps with the gate closed
    // make three calls.
    bool keepWaiting() override {
        ++asked;
        return !open;
    }
};

TEST_F(Routines, CustomWaitAndEndOfFrame) {
    auto gate = std::make_shared<Gate>();
    auto r = [gate]() -> Routine {
        co_await *gate;
        trace.push_back("gate " + F());
        co_await WaitForEndOfFrame{};
        trace.push_back("eof " + F());
        // A wait begun at the end of frame 2 is not served by that same end of frame; it holds
        // until frame 3.
        co_await WaitForEndOfFrame{};
        trace.push_back("eof " + F());
    };
    host->StartCoroutine(r());
    Player::Step(2);
    EXPECT_EQ(gate->asked, 3);
    gate->open = true;
    Player::Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"gate 2", "eof 2", "eof 3"}));
}

}  // namespace
