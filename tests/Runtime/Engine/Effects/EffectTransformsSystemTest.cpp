/*
 * Checks an emitter that launches pooled copies of a template along a path from a begin to a
 * finish point. Frame updates are ignored, so time moves only through Append(seconds) and launches
 * can be worked out from the numbers. Play with a count sets the interval, and an Append launches
 * at most one particle and advances those in flight. Callbacks report a launch, an arrival, the
 * end of the period and the moment the last particle is gone. The tests also cover a full emitter,
 * clearing, a missing template and a pool that gives nothing.
 */
#include "Runtime/Engine/Effects/EffectTransformsSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

// An emitter driven by hand (Append) with a template whose flight lasts 0.5 s on a straight
// path.
class EffectTransformsSystemTest : public SceneFixture {
protected:
    // The template is deactivated after setup, as only its pooled copies are meant to fly. The
    // emitter is built inactive so that it wakes with template, root and path points assigned.
    void SetUp() override {
        SceneFixture::SetUp();
        curve = std::make_shared<EffectTransformsParticleCurve>();
        curve->lifeTime = 0.5f;
        // The same constant on all three axes keeps the path straight, so a test can predict a
        // position from the elapsed share of the flight.
        for (auto* shift : {&curve->shiftPathX, &curve->shiftPathY, &curve->shiftPathZ})
            *shift = Vantor::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
        auto* templateObject = Make("coin");
        particle = templateObject->AddComponent<EffectTransformsParticle>();
        particle->curve = curve;
        templateObject->SetActive(false);
        auto* object = Make("fly");
        object->SetActive(false);
        system = object->AddComponent<EffectTransformsSystem>();
        system->template_ = particle;
        system->root = object->transform();
        // Keeps player frames from adding time on top of what a test passes to Append.
        system->ignoreFrameUpdate = true;
        system->PointPathBegin(Vantor::Vector3(0, 0, 0));
        system->PointPathFinish(Vantor::Vector3(10, 0, 0));
        object->SetActive(true);
    }
    std::shared_ptr<EffectTransformsParticleCurve> curve;
    EffectTransformsParticle* particle = nullptr;
    EffectTransformsSystem* system = nullptr;
};

TEST_F(EffectTransformsSystemTest, PlayCountsSetTheIntervalAndOneParticleLeavesPerUpdateAtMost) {
    struct Case {
        int32_t count;
        float interval;
    };
    // The period is 0.35 s: 0.35 / 5 = 0.07 and 0.35 / 1 = 0.35. A count of 0 cannot divide it and
    // gives 0.2, even though the case before left 0.07.
    for (const Case& c : {Case{5, 0.07f}, Case{0, 0.2f}, Case{1, 0.35f}}) {
        system->Stop(EffectStopBehavior::StopAndClear);
        system->Play(c.count);
        EXPECT_FLOAT_EQ(system->emitInterval, c.interval);
    }
    system->Stop(EffectStopBehavior::StopAndClear);
    system->Play(5);
    int32_t begun = 0;
    system->CallbackParticleBegin([&] { ++begun; });
    system->Append(0.2f);
    EXPECT_EQ(begun, 1);  // the first leaves on the first update
    system->Append(0.1f);  // nearly three intervals are due: still one
    EXPECT_EQ(begun, 2);
    // 0.2 + 0.1 + 0.1 = 0.4 s, past the period of 0.35 s. Launches that were due but held back do
    // not prolong it.
    system->Append(0.1f);
    EXPECT_FALSE(system->IsPlaying());  // the period is over
    system->Stop(EffectStopBehavior::StopAndClear);
    system->Play(5);
    begun = 0;
    system->CallbackParticleBegin([&] { ++begun; });
    for (int i = 0; i < 35; ++i) system->Append(0.01f);
    EXPECT_EQ(begun, 5);  // 0.35 s at 0.07 s
    EXPECT_FLOAT_EQ(system->Time(), 0.35f);
}

TEST_F(EffectTransformsSystemTest, ParticlesFlyTheirPathAndTheAliveCallbackRunsOnceAfterTheLast) {
    system->durationTime = 1.0f;
    system->Play(2);
    int32_t arrived = 0, alive = 0, played = 0;
    system->CallbackParticleEnd([&] { ++arrived; });
    system->CallbackAlive([&] { ++alive; });
    system->CallbackPlay([&] { ++played; });
    system->Append(0.1f);
    ASSERT_EQ(system->AliveCount(), 1);
    // Stays usable after arrival, because a particle goes back to the pool instead of being
    // destroyed.
    EffectTransformsParticle* first = system->aliveParticles[0].get();
    EXPECT_GT(system->Duration(), 0.0f);
    system->Append(0.25f);  // flight at 0.25 of 0.5 s: half way
    EXPECT_NEAR(first->PathPosition().x, 5.0f, 0.3f);
    // The first particle keeps the finish it was launched with; the new one applies to the second.
    system->PointPathFinish(Vantor::Vector3(0, 10, 0));  // later launches only
    for (int i = 0; i < 100 && system->IsAlive(); ++i) system->Append(0.05f);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(alive, 1);
    EXPECT_FALSE(system->IsAlive());
    // By now nothing plays or flies, so there is no end to wait for and the callback runs inside
    // the registration.
    int32_t late = 0;
    system->CallbackAlive([&] { ++late; });  // idle: at once
    EXPECT_EQ(late, 1);
    // The scale is back at one after the flight, so the next launch does not inherit a changed
    // size.
    EXPECT_EQ(first->LocalScale(), Vantor::Vector3::one);
    EXPECT_FALSE(first->sceneObject()->activeSelf());  // back in the pool
}

// With 100 s of flight nothing arrives, and loop keeps emission going beyond the period. One
// launch is due in each of the 120 updates, but emission holds at 100, and the pool's active count
// agrees.
TEST_F(EffectTransformsSystemTest, AHundredInFlightHoldEmission) {
    curve->lifeTime = 100.0f;
    system->loop = true;
    system->Play(1000);
    for (int i = 0; i < 120; ++i) system->Append(0.001f);
    EXPECT_EQ(system->AliveCount(), 100);
    EXPECT_EQ(system->pool->Active(), 100);
}

// Three updates of one interval (0.07 s) launch three particles, none near the end of its 0.5 s
// flight. Clearing hands them back to the pool and counts neither as an arrival nor as the end of
// life: both callbacks stay silent through 5 s of further updates.
TEST_F(EffectTransformsSystemTest, StopAndClearReturnsEveryParticleWithoutArrival) {
    system->Play(5);
    int32_t arrived = 0, alive = 0;
    system->CallbackParticleEnd([&] { ++arrived; });
    system->CallbackAlive([&] { ++alive; });
    for (int i = 0; i < 3; ++i) system->Append(0.07f);
    ASSERT_EQ(system->AliveCount(), 3);
    system->Stop(EffectStopBehavior::StopAndClear);
    EXPECT_EQ(system->AliveCount(), 0);
    EXPECT_EQ(system->pool->Active(), 0);
    for (int i = 0; i < 100; ++i) system->Append(0.05f);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(alive, 0);
}

// When the last particle is gone the callback runs first and the emitter's own stop follows, so a
// Play made inside the callback does not last.
TEST_F(EffectTransformsSystemTest, ARestartFromTheAliveCallbackIsEndedByTheIdleStop) {
    system->Play(1);
    system->CallbackAlive([this] { system->Play(1); });
    for (int i = 0; i < 100 && (system->IsAlive() || system->IsPlaying()); ++i) system->Append(0.1f);
    EXPECT_FALSE(system->IsPlaying());
}

// Without a template there is nothing to launch, but the period still runs: ten updates of 0.05 s
// make 0.5 s, enough to end it and report it once.
TEST_F(EffectTransformsSystemTest, WithoutATemplateThePeriodStillEnds) {
    auto* bare = Make("bare")->AddComponent<EffectTransformsSystem>();
    bare->ignoreFrameUpdate = true;
    bare->Play();
    int32_t played = 0;
    bare->CallbackPlay([&] { ++played; });
    for (int i = 0; i < 10; ++i) bare->Append(0.05f);
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(bare->IsAlive());
}

// Five launches fall due within the 0.5 s of updates. Since the pool hands out nothing, the begin
// callback must not run and no empty entry may appear among the live particles; the log tells why.
TEST_F(EffectTransformsSystemTest, APoolThatGivesNothingLaunchesNothingAndSaysSo) {
    DevCapture capture;
    PoolReferTemplate::Release(system->pool.get());
    Vantor::Player::Step();  // the pool object goes at the frame's end
    system->Play(5);
    int32_t begun = 0;
    system->CallbackParticleBegin([&] { ++begun; });
    for (int i = 0; i < 10; ++i) system->Append(0.05f);
    EXPECT_EQ(begun, 0);
    EXPECT_EQ(system->AliveCount(), 0);
    bool logged = false;
    for (const auto& text : capture.Texts()) logged = logged || text.find("pool gave no particle") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The start angles are kept in the curve object, not in the particle, so particles that use the
// same curve read one captured value.
TEST_F(EffectTransformsSystemTest, ParticlesSharingACurveShareTheCapturedStartAngles) {
    curve->rotateEuler = Vantor::Vector3(0, 0, 90);
    // Rises evenly from 0 to 1, turning a particle steadily towards 90 degrees about z.
    curve->curveLifetimeRotation = Vantor::AnimationCurve::Linear(0, 0, 1, 1);
    system->Play(2);
    system->Append(0.01f);
    EffectTransformsParticle* first = system->aliveParticles[0].get();
    EXPECT_TRUE(curve->tempEuler.has_value());
    system->Append(0.01f);
    system->Append(0.2f);
    // The first particle is about 0.21 s into its 0.5 s flight, so some of the turn must be
    // visible.
    EXPECT_GT(first->LocalEuler().z, 0.0f);
    for (int i = 0; i < 40 && system->IsAlive(); ++i) system->Append(0.05f);
    EXPECT_FALSE(curve->tempEuler.has_value());  // a frame at factor 1 cleared it
}

}  // namespace
}  // namespace Quorvik::Engine
