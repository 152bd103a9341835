/*
 * Checks waits that poll an effect until its play time reaches its duration or a given predicate
 * holds. A host component runs the wait as a routine on the stepped frame loop and notes the frame
 * in which it resumed. One test effect is a scene component that can be destroyed during the wait,
 * the other a plain object whose time the test sets by hand.
 */
#include "Runtime/Engine/Async/WaitUntilSystemTime.h"

#include <gtest/gtest.h>

#include <memory>

#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {
namespace {

// The commands and readings the waits never use.
struct Unused : IEffectSystem {
    void Layer(int32_t) override {}
    void Play() override {}
    void Stop(EffectStopBehavior) override {}
    void Pause() override {}
    void Clear() override {}
    bool IsAlive() override { return true; }
    bool IsPlaying() override { return true; }
};

// An effect component that plays on the game clock for `length` seconds.
class Burst : public Vantor::Behaviour, public Unused {
public:
    float Duration() override { return length; }
    float Time() override { return played; }
    void Update() override {
        // Only this line advances the play time, so with playing set to false it stands still and
        // the duration is never reached.
        if (playing) played += Vantor::Time::deltaTime();
    }
    float length = 2.0f;
    float played = 0.0f;
    bool playing = true;
};

// Not an engine object: nothing can destroy it behind the wait's back.
struct Still : Unused {
    float Duration() override { return 1.0f; }
    float Time() override { return time; }
    float time = 0.0f;
};

class Host : public Vantor::Behaviour {
public:
    // The pointer is taken by value, so the suspended routine keeps the wait alive.
    Vantor::Routine Wait(std::shared_ptr<Vantor::CustomYield> wait) {
        co_await *wait;
        doneAt = Vantor::Time::frameCount();
    }
    int doneAt = -1;
};

class WaitUntilSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        host = Vantor::SceneObject::Create("host")->AddComponent<Host>();
        burst = Vantor::SceneObject::Create("burst")->AddComponent<Burst>();
    }
    void TearDown() override { Vantor::Player::Reset(); }
    Host* host = nullptr;
    Burst* burst = nullptr;
};

TEST_F(WaitUntilSystemTest, WaitsUntilThePlayTimeReachesTheDuration) {
    host->StartCoroutine(host->Wait(std::make_shared<WaitUntilSystemTime>(burst)));
    float before = 0.0f;
    // At 60 frames a second 2 s take about 120 frames; the cap of 200 leaves room and still bounds
    // a wait that never ends.
    for (int frame = 0; frame < 200 && host->doneAt < 0; ++frame) {
        // Read before the step, so after the loop it holds the play time of the frame before the
        // wait ended.
        before = burst->played;
        Vantor::Player::Step();
    }
    ASSERT_GT(host->doneAt, 0);
    // Asked once per frame: still waiting below 2 s, done in the frame whose reading reached it.
    EXPECT_LT(before, 2.0f);
    EXPECT_GE(burst->played, 2.0f);
    // The wait may overshoot by one frame of 1/60 s; the extra half frame allows for rounding in
    // the summed time.
    EXPECT_LT(burst->played, 2.0f + 1.5f / 60.0f);
}

TEST_F(WaitUntilSystemTest, AMissingOrDestroyedEffectEndsTheWait) {
    auto missing = std::make_shared<WaitUntilSystemTime>(nullptr);
    EXPECT_FALSE(missing->keepWaiting());
    EXPECT_EQ(EffectExtension::ExtTime(nullptr), 0.0f);
    EXPECT_EQ(EffectExtension::ExtDuration(nullptr), 0.0f);

    burst->playing = false;  // would never end by itself
    auto wait = std::make_shared<WaitUntilSystemTime>(burst);
    host->StartCoroutine(host->Wait(wait));
    Vantor::Player::Step(5);
    EXPECT_EQ(host->doneAt, -1);
    Vantor::Object::Destroy(burst->sceneObject());
    Vantor::Player::Step(3);
    // Five frames passed without a resume, so a later frame shows that destroying the effect ended
    // the wait.
    EXPECT_GT(host->doneAt, 5);
    EXPECT_EQ(wait->System(), nullptr);
}

TEST_F(WaitUntilSystemTest, APredicateOfItsOwnAndEffectsThatAreNoObjects) {
    Still still;
    int asked = 0;
    WaitUntilSystem halfway(&still, [&asked](IEffectSystem* system) {
        ++asked;
        return EffectExtension::ExtTime(system) >= 0.5f;
    });
    EXPECT_TRUE(halfway.keepWaiting());
    still.time = 0.5f;
    EXPECT_FALSE(halfway.keepWaiting());
    // Each keepWaiting call asks the predicate once: false at time 0, true at 0.5.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(halfway.System(), &still);
    // The time is 0.5 and the duration 1, so the timed wait goes on, while a wait with no
    // predicate ends at once.
    EXPECT_TRUE(WaitUntilSystemTime(&still).keepWaiting());
    EXPECT_FALSE(WaitUntilSystem(&still, nullptr).keepWaiting());
}

}  // namespace
}  // namespace Quorvik::Engine
