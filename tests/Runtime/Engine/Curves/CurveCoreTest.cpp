/*
 * Steps curve players by hand and checks which samples they show, when they call back and what
 * state they report. Append stands in for the passage of time, and a FrameProbe on the target
 * records the samples, which the fixture's helpers read and clear; a test that skips this reading
 * carries old samples into its next check. A play that runs out shows its last position, then a
 * rest sample at the same factor with the opposite direction, and then calls back. That rest
 * direction is what a later Switch follows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Curves/CurveCore.h"
#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "tests/Runtime/Engine/Curves/CurveProbe.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using Direction = AbstractCurve::Direction;
constexpr Direction F = Direction::Forward;
constexpr Direction B = Direction::Backward;

struct Sample {
    float factor;
    Direction direction;
};

class CurveCoreTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        probe = Make("Target")->AddComponent<FrameProbe>();
    }
    // Each frame the probe took since the last call, as (factor, direction).
    std::vector<Sample> Taken() {
        std::vector<Sample> taken;
        for (const auto& frame : probe->frames) taken.push_back({frame.factor.value, frame.direction});
        probe->frames.clear();
        return taken;
    }
    // Consumes the recorded samples, so a call covers just what was shown since the last reading.
    // The size check returns from this helper before the loop could index past the shorter list,
    // but the calling test goes on.
    void ExpectTaken(const std::vector<Sample>& expected, const std::string& where) {
        const auto taken = Taken();
        ASSERT_EQ(taken.size(), expected.size()) << where;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            EXPECT_NEAR(taken[i].factor, expected[i].factor, 1e-5f) << where << " sample " << i;
            EXPECT_EQ(taken[i].direction, expected[i].direction) << where << " sample " << i;
        }
    }
    FrameProbe* probe = nullptr;
};

// Four steps of 0.25 s fill the 1 s timeline. The fourth shows factor 1 forward and then factor 1
// backward, which leaves the finished player facing the way back.
TEST_F(CurveCoreTest, OneTimeForwardPlaysItsTimelineThenRestsAndCallsBackOnce) {
    auto core = Universal(UniversalCurve::Type::OneTime)->NewCore(probe);
    int calls = 0;
    // Starts as true, so the later check passes only if the callback ran and saw a stopped player.
    bool playingInside = true;
    core->Forward([&] {
        ++calls;
        playingInside = core->IsPlaying();
        // The callback runs after the rest sample.
        EXPECT_EQ(probe->frames.back().direction, B);
    });
    ExpectTaken({{0.0f, F}}, "start");
    struct Step {
        std::vector<Sample> samples;
        int calls;
    };
    const std::vector<Step> steps = {
        {{{0.25f, F}}, 0},
        {{{0.5f, F}}, 0},
        {{{0.75f, F}}, 0},
        {{{1.0f, F}, {1.0f, B}}, 1},
        {{}, 1},  // a fifth step changes nothing
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_TRUE(core->Append(0.25f));
        ExpectTaken(steps[i].samples, "step " + std::to_string(i + 1));
        EXPECT_EQ(calls, steps[i].calls) << "step " << i + 1;
    }
    EXPECT_FALSE(playingInside);
    EXPECT_FALSE(core->IsPlaying());
    EXPECT_TRUE(core->IsBackward());
}

// A type of time 0 still waits for a step: the start shows the first factor, and even a step of 0
// s completes the play and calls back once.
TEST_F(CurveCoreTest, ZeroTimePlayCompletesOnTheFirstStepNeverInsideTheStart) {
    for (Direction direction : {F, B}) {
        auto core = Universal(UniversalCurve::Type::OneCurve)->NewCore(probe);
        int calls = 0;
        if (direction == F) {
            core->Forward([&] { ++calls; });
            ExpectTaken({{0.0f, F}}, "forward start");
        } else {
            core->Backward([&] { ++calls; });
            ExpectTaken({{1.0f, B}}, "backward start");
        }
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(core->Append(0.0f));
        EXPECT_EQ(calls, 1);
        if (direction == F) {
            ExpectTaken({{1.0f, F}, {1.0f, B}}, "forward end");
        } else {
            ExpectTaken({{0.0f, B}, {0.0f, F}}, "backward end");
        }
    }
}

TEST_F(CurveCoreTest, BackwardAfterPartOfAForwardPlayContinuesOnlyInContinuousMode) {
    struct Case {
        bool continuously;
        float shown;    // factor right after Backward
        float lasting;  // seconds the backward play takes
    };
    // After 0.3 s forward, a continuous backward play starts at factor 0.3 and needs 0.3 s; a
    // restarting one jumps to factor 1 and needs the full second.
    for (const Case& c : {Case{true, 0.3f, 0.3f}, Case{false, 1.0f, 1.0f}}) {
        auto core = Universal(UniversalCurve::Type::OneTime)->NewCore(probe);
        core->SetContinuously(c.continuously);
        int forwardCalls = 0;
        int backwardCalls = 0;
        core->Forward([&] { ++forwardCalls; });
        core->Append(0.3f);
        Taken();
        core->Backward([&] { ++backwardCalls; });
        ExpectTaken({{c.shown, B}}, c.continuously ? "continuous" : "restart");
        // Stops 0.05 s short, so the next step is the one that must complete the play.
        core->Append(c.lasting - 0.05f);
        EXPECT_EQ(backwardCalls, 0);
        EXPECT_TRUE(core->IsPlaying());
        core->Append(0.05f);
        EXPECT_EQ(backwardCalls, 1);
        EXPECT_EQ(forwardCalls, 0);
        EXPECT_NEAR(core->Playback().factor.value, 0.0f, 1e-5f);
        EXPECT_TRUE(core->IsForward());
    }
}

TEST_F(CurveCoreTest, SwitchPlaysTowardTheOtherEnd) {
    auto curve = Universal(UniversalCurve::Type::OneTime);
    // A new player plays forward.
    auto fresh = curve->NewCore(probe);
    fresh->Switch(nullptr);
    EXPECT_TRUE(fresh->IsPlaying());
    EXPECT_TRUE(fresh->IsForward());
    // After a completed forward play it plays backward.
    fresh->Append(1.0f);
    // The rest sample of the finished forward play points backward, and an idle player follows the
    // last sample's direction.
    fresh->Switch(nullptr);
    EXPECT_TRUE(fresh->IsPlaying());
    EXPECT_TRUE(fresh->IsBackward());
    // A running backward play turns forward; a running forward one turns back.
    fresh->Append(0.5f);
    fresh->Switch(nullptr);
    EXPECT_TRUE(fresh->IsForward());
    fresh->Append(0.1f);
    fresh->Switch(nullptr);
    EXPECT_TRUE(fresh->IsBackward());
    // A paused player counts as not playing: the last sample's direction repeats.
    fresh->SetPause(true);
    fresh->Switch(nullptr);
    EXPECT_TRUE(fresh->IsBackward());
    EXPECT_FALSE(fresh->Pause());
}

// Append returns false while paused and leaves the play where it is, so 0.25 s before and 0.25 s
// after the pause make factor 0.5.
TEST_F(CurveCoreTest, PauseHoldsThePlayAndShotFreezesOnePosition) {
    auto core = Universal(UniversalCurve::Type::OneTime)->NewCore(probe);
    int calls = 0;
    core->Forward([&] { ++calls; });
    core->Append(0.25f);
    core->SetPause(true);
    Taken();
    EXPECT_FALSE(core->Append(0.5f));
    EXPECT_FALSE(core->IsPlaying());
    ExpectTaken({}, "paused");
    core->SetPause(false);
    EXPECT_TRUE(core->Append(0.25f));
    ExpectTaken({{0.5f, F}}, "resumed");

    // Shot pauses the player at the shown position but keeps the running play. That play still
    // stands at 0.5, so after the pause one step of 0.25 s shows 0.75 and not 1.
    core->Shot(PercentValue(0.9f), F);
    ExpectTaken({{0.9f, F}}, "shot");
    EXPECT_TRUE(core->Pause());
    EXPECT_FALSE(core->IsPlaying());
    EXPECT_FALSE(core->Append(0.25f));
    core->SetPause(false);
    core->Append(0.25f);
    ExpectTaken({{0.75f, F}}, "earlier play resumed");
    core->Append(0.25f);
    EXPECT_EQ(calls, 1);
}

// Begin shows factor 0 and End factor 1, with the direction passed in. Both drop the running play
// with its callback and lift a pause, so a later Append returns true yet shows nothing.
TEST_F(CurveCoreTest, BeginAndEndCutThePlayWithoutItsCallback) {
    struct Case {
        bool end;
        Direction direction;
        float factor;
    };
    for (const Case& c : {Case{false, B, 0.0f}, Case{true, F, 1.0f}}) {
        auto core = Universal(UniversalCurve::Type::OneTime)->NewCore(probe);
        int calls = 0;
        core->Forward([&] { ++calls; });
        core->Append(0.5f);
        core->SetPause(true);
        Taken();
        if (c.end) {
            core->End(c.direction);
        } else {
            core->Begin(c.direction);
        }
        ExpectTaken({{c.factor, c.direction}}, c.end ? "end" : "begin");
        EXPECT_FALSE(core->Pause());
        EXPECT_FALSE(core->IsPlaying());
        EXPECT_TRUE(core->Append(5.0f));
        ExpectTaken({}, "after the cut");
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(CurveCoreTest, ReplacedPlayNeverCallsBack) {
    auto core = Universal(UniversalCurve::Type::OneTime)->NewCore(probe);
    std::vector<std::string> calls;
    core->Forward([&] { calls.push_back("first"); });
    core->Append(0.5f);
    core->Forward([&] { calls.push_back("second"); });
    core->Append(1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// Backward progress is 1 minus the factor and takes 2 s, so a 0.5 s step adds 0.25 to it and to
// the linear shape's value.
TEST_F(CurveCoreTest, TwoTimeAndTwoCurvePlaysBackwardOverItsOwnTimeAndShape) {
    auto curve = Universal(UniversalCurve::Type::TwoTimeAndTwoCurve, 1.0f, 2.0f);
    curve->backwardCurve = Vantor::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    auto core = curve->NewCore(probe);
    int calls = 0;
    core->Backward([&] { ++calls; });
    std::vector<float> values{probe->frames.back().value.value};
    for (int i = 0; i < 4; ++i) {
        core->Append(0.5f);
        // On the last step this reads the rest sample, not the end of the backward shape; that end
        // is one frame earlier.
        values.push_back(probe->frames.back().value.value);
    }
    EXPECT_EQ(calls, 1);
    // The last step shows the backward shape's end, then the rest sample is taken forward at 0.
    ASSERT_GE(probe->frames.size(), 2u);
    EXPECT_NEAR(probe->frames[probe->frames.size() - 2].value.value, 1.0f, 1e-5f);
    EXPECT_NEAR(values.back(), 0.0f, 1e-5f);
    const std::vector<float> expected = {0.0f, 0.25f, 0.5f, 0.75f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-5f) << i;
}

TEST_F(CurveCoreTest, NegativeStepMovesThePlayBack) {
    auto core = Universal(UniversalCurve::Type::OneTime)->NewCore(probe);
    core->Forward(nullptr);
    core->Append(0.5f);
    core->Append(-0.25f);
    EXPECT_NEAR(core->Playback().factor.value, 0.25f, 1e-5f);
}

// With no curve there is nothing to wait for: a start runs its callback inside the call, and a
// null callback is accepted. Positions and directions passed in have no effect, so the player
// still reports forward after End and Sample were given backward.
TEST_F(CurveCoreTest, WithoutACurveStartsCallBackAtOnceAndShowsNothing) {
    CurveCore core(nullptr, probe);
    int calls = 0;
    core.Forward([&] { ++calls; });
    core.Backward([&] { ++calls; });
    core.Switch([&] { ++calls; });
    core.Forward(nullptr);
    EXPECT_EQ(calls, 3);
    core.Begin(F);
    core.End(B);
    core.Sample(PercentValue(0.5f), B);
    EXPECT_TRUE(probe->frames.empty());
    EXPECT_TRUE(core.IsForward());
    EXPECT_FALSE(core.IsPlaying());
    EXPECT_TRUE(core.Append(1.0f));
}

TEST_F(CurveCoreTest, FactoriesStartTheNewPlayer) {
    auto curve = Universal(UniversalCurve::Type::OneTime);
    int calls = 0;
    EXPECT_TRUE(curve->NewCoreForward(probe, [&] { ++calls; })->IsPlaying());
    EXPECT_TRUE(curve->NewCoreBackward(probe, nullptr)->IsBackward());
    EXPECT_EQ(curve->NewCoreEnd(probe, F)->Playback().factor.value, 1.0f);
    EXPECT_EQ(curve->NewCoreBegin(probe, B)->Playback().direction, B);
    auto sampled = curve->NewCoreSample(probe, PercentValue(0.4f), F);
    EXPECT_NEAR(sampled->Playback().value.value, 0.4f, 1e-6f);
    EXPECT_FALSE(sampled->IsPlaying());
    EXPECT_EQ(calls, 0);
}

TEST_F(CurveCoreTest, CallbackMayRestartItsOwnPlayer) {
    auto core = Universal(UniversalCurve::Type::OneTime)->NewCore(probe);
    int loops = 0;
    // The lambda captures its own std::function by reference, so that variable must stay alive
    // while the player can call back. The player must also keep a play started from inside its
    // callback instead of clearing it afterwards.
    std::function<void()> again = [&] {
        if (++loops < 3) core->Forward(again);
    };
    core->Forward(again);
    for (int i = 0; i < 3; ++i) core->Append(1.0f);
    EXPECT_EQ(loops, 3);
    EXPECT_FALSE(core->IsPlaying());
}

TEST_F(CurveCoreTest, CallbackMayDropItsOwnPlayer) {
    auto core = Universal(UniversalCurve::Type::OneTime)->NewCore(probe);
    bool called = false;
    core->Forward([&] {
        core.reset();
        called = true;
    });
    // Taken before the step, because the callback empties core while Append is still running, and
    // Append must still return true.
    CurveCore* raw = core.get();
    EXPECT_TRUE(raw->Append(1.0f));
    EXPECT_TRUE(called);
    EXPECT_EQ(core, nullptr);
}

}  // namespace
}  // namespace Quorvik::Engine
