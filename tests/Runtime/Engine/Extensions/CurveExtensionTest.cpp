/*
 * Drives the static playback helpers of CurveExtension, first with players that are null or
 * already destroyed, then with a live core built by ExtNewCoreBegin. For a missing player the
 * helpers still run the completion callback and answer queries with fixed neutral values. For the
 * live core each step changes the state that the later queries read, so the statements of that
 * test depend on their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Runtime/Engine/Extensions/CurveExtension.h"
#include "tests/Runtime/Engine/Curves/CurveProbe.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using Direction = AbstractCurve::Direction;

class CurveExtensionTest : public SceneFixture {};

// A missing player, and a destroyed component, behave alike.
TEST_F(CurveExtensionTest, MissingPlayerCallsBackAndAnswersNeutrally) {
    auto* object = Make("Gone");
    auto* destroyed = object->AddComponent<CurveAnimation>();
    // The curve is set before the object is destroyed, so the neutral answers below can't be put
    // down to a player that had no curve.
    destroyed->curve = Universal(UniversalCurve::Type::OneTime);
    Vantor::Object::DestroyImmediate(object);
    for (ICurveAnimation* missing : {static_cast<ICurveAnimation*>(nullptr), static_cast<ICurveAnimation*>(destroyed)}) {
        int calls = 0;
        // Each start adds one to the same counter, and the counter is read right after the loop. A
        // total of 5 therefore needs the callbacks to run within the calls and not on a later
        // frame.
        const std::vector<std::function<void()>> starts = {
            [&] { CurveExtension::ExtForward(missing, [&] { ++calls; }); },
            [&] { CurveExtension::ExtBackward(missing, [&] { ++calls; }); },
            [&] { CurveExtension::ExtSwitch(missing, [&] { ++calls; }); },
            [&] { CurveExtension::ExtPlayDirection(missing, Direction::Backward, [&] { ++calls; }); },
            [&] { CurveExtension::ExtPlayDirection(missing, Direction::Forward, [&] { ++calls; }); },
        };
        for (const auto& start : starts) start();
        EXPECT_EQ(calls, 5);
        // A missing player together with an empty callback must also pass quietly, since the
        // helper has nothing to invoke.
        CurveExtension::ExtForward(missing, nullptr);
        CurveExtension::ExtBegin(missing, Direction::Forward);
        CurveExtension::ExtEnd(missing, Direction::Forward);
        CurveExtension::ExtShot(missing, PercentValue(0.5f), Direction::Forward);
        CurveExtension::ExtSample(missing, PercentValue(0.5f), Direction::Forward);
        CurveExtension::ExtPause(missing, true);
        CurveExtension::ExtContinuously(missing, true);
        EXPECT_FALSE(CurveExtension::ExtAppend(missing, 0.1f));
        EXPECT_FALSE(CurveExtension::ExtIsPlaying(missing));
        EXPECT_FALSE(CurveExtension::ExtPause(missing));
        EXPECT_FALSE(CurveExtension::ExtContinuously(missing));
        const auto frame = CurveExtension::ExtPlayback(missing);
        EXPECT_EQ(frame.direction, Direction::Forward);
        EXPECT_EQ(frame.factor.value, 0.0f);
        EXPECT_EQ(frame.value.value, 0.0f);
    }
    EXPECT_EQ(CurveExtension::ExtNewCore(nullptr, nullptr), nullptr);
    EXPECT_EQ(CurveExtension::ExtNewCoreBegin(nullptr, nullptr, Direction::Forward), nullptr);
}

TEST_F(CurveExtensionTest, PresentPlayerIsDriven) {
    auto* probe = Make("Target")->AddComponent<FrameProbe>();
    // Beginning backward already delivers one frame to the probe, before anything is played or
    // appended.
    auto core = CurveExtension::ExtNewCoreBegin(Universal(UniversalCurve::Type::OneTime), probe, Direction::Backward);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(probe->frames.size(), 1u);
    EXPECT_TRUE(core->IsBackward());
    int calls = 0;
    CurveExtension::ExtPlayDirection(core.get(), Direction::Forward, [&] { ++calls; });
    EXPECT_TRUE(CurveExtension::ExtIsPlaying(core.get()));
    // The shot leaves the core paused at the half-way point, so the first append is refused. Only
    // after the pause is lifted does the same append of 1.0 succeed, and by then the callback has
    // run exactly once.
    CurveExtension::ExtShot(core.get(), PercentValue(0.5f), Direction::Forward);
    EXPECT_TRUE(CurveExtension::ExtPause(core.get()));
    EXPECT_FALSE(CurveExtension::ExtAppend(core.get(), 1.0f));
    CurveExtension::ExtPause(core.get(), false);
    EXPECT_TRUE(CurveExtension::ExtAppend(core.get(), 1.0f));
    EXPECT_EQ(calls, 1);
    // The run was started Forward, yet the playback left after it reports Backward.
    EXPECT_EQ(CurveExtension::ExtPlayback(core.get()).direction, Direction::Backward);
}

}  // namespace
}  // namespace Quorvik::Engine
