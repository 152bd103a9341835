#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Runtime/Engine/Components/ScheduleAnimation.h"
#include "Runtime/Engine/Components/TargetAnimation.h"
#include "Runtime/Engine/Components/TransformAnimation.h"
#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "tests/Runtime/Engine/Curves/CurveProbe.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

using Direction = AbstractCurve::Direction;
using Behaviour = AbstractAnimation::Behaviour;
constexpr Direction F = Direction::Forward;
constexpr Direction B = Direction::Backward;
constexpr float FrameSeconds = 0.25f;

class AnimationTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Vantor::Player::virtualClock()->SetFrameSeconds(FrameSeconds);
    }
    // A curve animation of a 1 s curve on its own object, set up while the object is inactive.
    template <class T = CurveAnimation>
    T* Animation(const std::string& name, bool driven = false, Vantor::SceneObject* parent = nullptr) {
        auto* object = Make(name, parent);
        object->SetActive(false);
        auto* animation = object->AddComponent<T>();
        animation->curve = Universal(UniversalCurve::Type::OneTime);
        animation->ignoreFrameUpdate = driven;
        return animation;
    }
    static float Factor(ICurveAnimation* animation) { return animation->Playback().factor.value; }
};

TEST_F(AnimationTest, EnablePlaysDisablePausesAndEnablingAgainRestartsOrResumes) {
    struct Case {
        bool continuePlaying;
        float shownAgain;
    };
    for (const Case& c : {Case{false, 0.0f}, Case{true, 0.5f}}) {
        auto* animation = Animation("Fade");
        animation->onEnable = Behaviour::Play;
        animation->onDisable = Behaviour::Pause;
        animation->continuePlaying = c.continuePlaying;
        animation->sceneObject()->SetActive(true);
        EXPECT_TRUE(animation->IsPlaying());
        Vantor::Player::Step(2);
        EXPECT_FLOAT_EQ(Factor(animation), 0.5f);
        animation->sceneObject()->SetActive(false);
        EXPECT_TRUE(animation->Pause());
        Vantor::Player::Step(2);
        EXPECT_FLOAT_EQ(Factor(animation), 0.5f);
        animation->sceneObject()->SetActive(true);
        EXPECT_FLOAT_EQ(Factor(animation), c.shownAgain) << c.continuePlaying;
        Vantor::Player::Step(4);
        EXPECT_FALSE(animation->IsPlaying());
        EXPECT_TRUE(animation->IsBackward());  // the rest sample of a finished forward play
        Vantor::Object::DestroyImmediate(animation->sceneObject());
    }
}

TEST_F(AnimationTest, AuthoredBehavioursOnWake) {
    struct Case {
        Behaviour behaviour;
        bool playing;
        bool paused;
        Direction direction;
        float factor;
    };
    const std::vector<Case> cases = {
        {Behaviour::None, false, false, F, 0.0f},   {Behaviour::Play, true, false, F, 0.0f},
        {Behaviour::Reverse, true, false, B, 1.0f}, {Behaviour::Begin, false, false, F, 0.0f},
        {Behaviour::End, false, false, B, 1.0f},    {Behaviour::Pause, false, true, F, 0.0f},
        {Behaviour::Unpause, false, false, F, 0.0f},
    };
    for (const Case& c : cases) {
        auto* animation = Animation("Wake");
        animation->onAwake = c.behaviour;
        if (c.behaviour == Behaviour::End) animation->Sample(PercentValue(0.3f), F);
        animation->sceneObject()->SetActive(true);
        const int b = static_cast<int>(c.behaviour);
        EXPECT_EQ(animation->IsPlaying(), c.playing) << b;
        EXPECT_EQ(animation->Pause(), c.paused) << b;
        EXPECT_EQ(animation->Playback().direction, c.direction) << b;
        EXPECT_FLOAT_EQ(Factor(animation), c.factor) << b;
    }
}

TEST_F(AnimationTest, SecondAppendInOneFrameIsRefusedWithItsPath) {
    struct Case {
        bool allowMultipleUpdate;
        bool second;
        float factor;
        std::size_t warnings;
    };
    for (const Case& c : {Case{false, false, 0.25f, 1}, Case{true, true, 0.5f, 0}}) {
        DevCapture log;
        auto* root = Make("Board");
        auto* animation = Animation("Car", true, root);
        animation->allowMultipleUpdate = c.allowMultipleUpdate;
        animation->sceneObject()->SetActive(true);
        animation->Forward(nullptr);
        EXPECT_TRUE(animation->Append(0.25f));
        EXPECT_EQ(animation->Append(0.25f), c.second);
        EXPECT_FLOAT_EQ(Factor(animation), c.factor);
        std::size_t warnings = 0;
        for (const auto& text : log.Texts())
            if (text.find("Multiple update in one frame for animation:<Board/Car>") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, c.warnings) << c.allowMultipleUpdate;
        Vantor::Player::Step();
        EXPECT_TRUE(animation->Append(0.25f));
    }
}

TEST_F(AnimationTest, FrameUpdateUsesScaledTimeUnlessIgnored) {
    auto* own = Animation("Own");
    auto* driven = Animation("Driven", true);
    for (auto* animation : {own, driven}) {
        animation->sceneObject()->SetActive(true);
        animation->Forward(nullptr);
    }
    Vantor::Time::SetTimeScale(0.5f);
    Vantor::Player::Step(2);
    EXPECT_FLOAT_EQ(Factor(own), 0.25f);
    EXPECT_FLOAT_EQ(Factor(driven), 0.0f);
    Vantor::Time::SetTimeScale(1.0f);
}

TEST_F(AnimationTest, WritingTheCurveDropsTheRunningPlay) {
    auto* animation = Animation("Swap");
    animation->sceneObject()->SetActive(true);
    int calls = 0;
    animation->Forward([&] { ++calls; });
    Vantor::Player::Step();
    auto other = Universal(UniversalCurve::Type::OneTime, 0.5f);
    animation->SetCurve(other);
    EXPECT_EQ(animation->Core()->Curve(), other);
    EXPECT_FALSE(animation->IsPlaying());
    Vantor::Player::Step(8);
    EXPECT_EQ(calls, 0);
    // Without a curve a play calls back at once.
    animation->SetCurve(nullptr);
    EXPECT_EQ(animation->Core(), nullptr);
    animation->Forward([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(animation->Append(0.1f));
}

TEST_F(AnimationTest, TransformAnimationMovesBetweenWorldPositionsOnlyWithAllThree) {
    auto* begin = Make("Begin")->transform();
    auto* end = Make("End")->transform();
    auto* moved = Make("Moved")->transform();
    begin->SetPosition(Vantor::Vector3(0, 2, 0));
    end->SetPosition(Vantor::Vector3(10, 2, 0));
    auto* animation = Animation<TransformAnimation>("Mover");
    animation->SetAnimationTransform(moved);
    animation->SetBeginTransform(begin);
    animation->sceneObject()->SetActive(true);
    animation->Sample(PercentValue(0.5f), F);
    EXPECT_EQ(moved->position(), Vantor::Vector3::zero);  // no end transform
    animation->SetEndTransform(end);
    animation->Sample(PercentValue(0.5f), F);
    EXPECT_EQ(moved->position(), Vantor::Vector3(5, 2, 0));
    EXPECT_EQ(animation->EndTransform(), end);
}

TEST_F(AnimationTest, TargetAnimationDrivesItsTargetOrElseItself) {
    auto* other = Make("Other");
    auto* probe = other->AddComponent<FrameProbe>();
    auto* animation = Animation<TargetAnimation>("Driver");
    auto* own = animation->sceneObject()->AddComponent<FrameProbe>();
    animation->target = probe;
    animation->sceneObject()->SetActive(true);
    animation->Sample(PercentValue(0.5f), F);
    EXPECT_EQ(probe->frames.size(), 1u);
    EXPECT_TRUE(own->frames.empty());
    Vantor::Object::DestroyImmediate(other);
    EXPECT_EQ(animation->Target(), animation);
    animation->SetCurve(animation->curve);  // a new player takes the new target
    animation->Sample(PercentValue(0.5f), F);
    EXPECT_EQ(own->frames.size(), 1u);
}

class ScheduleTest : public AnimationTest {
protected:
    ScheduleAnimation* Schedule(const std::vector<CurveAnimation*>& main, const std::vector<CurveAnimation*>& reverse) {
        auto* object = Make("Schedule");
        object->SetActive(false);
        auto* schedule = object->AddComponent<ScheduleAnimation>();
        for (auto* member : main) schedule->mainSequence.emplace_back(member);
        for (auto* member : reverse) schedule->reverseSequence.emplace_back(member);
        for (auto* member : main) member->sceneObject()->SetActive(true);
        for (auto* member : reverse) member->sceneObject()->SetActive(true);
        object->SetActive(true);
        return schedule;
    }
    // Seconds of frames until `done`, at most 10 s.
    template <class F>
    float SecondsUntil(F done) {
        int frames = 0;
        while (!done() && frames < 40) {
            Vantor::Player::Step();
            ++frames;
        }
        return static_cast<float>(frames) * FrameSeconds;
    }
};

TEST_F(ScheduleTest, ChainedMembersPlayInTurnAndJointOnesTogether) {
    struct Case {
        bool jointly;
        float seconds;
    };
    for (const Case& c : {Case{false, 2.0f}, Case{true, 1.0f}}) {
        auto* first = Animation("First", true);
        auto* second = Animation("Second", true);
        auto* schedule = Schedule({first, second}, {});
        schedule->mainJointly = c.jointly;
        bool done = false;
        schedule->Forward([&] { done = true; });
        EXPECT_TRUE(first->IsPlaying());
        EXPECT_EQ(second->IsPlaying(), c.jointly);
        EXPECT_TRUE(schedule->IsPlaying());
        EXPECT_NEAR(SecondsUntil([&] { return done; }), c.seconds, 0.3f) << c.jointly;
        EXPECT_FALSE(schedule->IsPlaying());
        EXPECT_FALSE(schedule->isReverse);
        for (auto* o : {first->sceneObject(), second->sceneObject(), schedule->sceneObject()})
            Vantor::Object::DestroyImmediate(o);
    }
}

TEST_F(ScheduleTest, BackwardEndsTheMainListThenPlaysTheReverseList) {
    auto* main = Animation("Main", true);
    auto* reverse = Animation("Reverse", true);
    auto* schedule = Schedule({main}, {reverse});
    reverse->Sample(PercentValue(0.6f), F);
    schedule->Forward(nullptr);
    EXPECT_FLOAT_EQ(Factor(reverse), 0.0f);  // reset to the begin state
    EXPECT_EQ(&schedule->ActiveSequence(), &schedule->MainSequence());

    bool done = false;
    schedule->Backward([&] { done = true; });
    EXPECT_TRUE(schedule->isReverse);
    EXPECT_EQ(&schedule->ActiveSequence(), &schedule->ReverseSequence());
    EXPECT_FLOAT_EQ(Factor(main), 1.0f);
    EXPECT_EQ(main->Playback().direction, B);
    EXPECT_FALSE(main->IsPlaying());
    EXPECT_TRUE(reverse->IsBackward());
    Vantor::Player::Step(2);
    EXPECT_FLOAT_EQ(Factor(reverse), 0.5f);
    EXPECT_FLOAT_EQ(Factor(main), 1.0f);  // only the active list advances
    // Playback of the active list; Begin and End reach the main list only.
    EXPECT_FLOAT_EQ(schedule->Playback().factor.value, 0.5f);
    schedule->Begin(F);
    EXPECT_FLOAT_EQ(Factor(main), 0.0f);
    EXPECT_FLOAT_EQ(Factor(reverse), 0.5f);
    Vantor::Player::Step(2);
    EXPECT_TRUE(done);
}

TEST_F(ScheduleTest, ActiveListOperationsAndAnEmptyList) {
    auto* first = Animation("First", true);
    auto* second = Animation("Second", true);
    auto* schedule = Schedule({first, second}, {});
    schedule->Sample(PercentValue(0.5f), B);
    first->Sample(PercentValue(0.2f), F);
    const auto frame = schedule->Playback();
    EXPECT_EQ(frame.direction, B);  // the last member's direction
    EXPECT_FLOAT_EQ(frame.factor.value, 0.35f);
    EXPECT_FALSE(schedule->Pause());
    first->SetPause(true);
    EXPECT_FALSE(schedule->Pause());
    schedule->SetPause(true);
    EXPECT_TRUE(schedule->Pause());
    EXPECT_TRUE(second->Pause());
    schedule->SetContinuously(true);
    EXPECT_TRUE(schedule->Continuously());
    EXPECT_TRUE(first->Continuously());

    // The reverse list is empty: a backward play ends at once and the schedule reads paused.
    bool done = false;
    schedule->Backward([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(schedule->IsPlaying());
    EXPECT_TRUE(schedule->Pause());
    EXPECT_EQ(schedule->Playback().factor.value, 0.0f);
    EXPECT_EQ(schedule->Playback().direction, F);
    EXPECT_TRUE(schedule->Continuously());
}

TEST_F(ScheduleTest, DestroyedMemberCountsAsDone) {
    struct Case {
        bool jointly;
        bool duringPlay;
    };
    const std::vector<Case> cases = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        auto* first = Animation("First", true);
        auto* gone = Animation("Gone", true);
        auto* last = Animation("Last", true);
        auto* schedule = Schedule({first, gone, last}, {});
        schedule->mainJointly = c.jointly;
        if (!c.duringPlay) Vantor::Object::DestroyImmediate(gone->sceneObject());
        bool done = false;
        schedule->Forward([&] { done = true; });
        if (c.duringPlay) {
            Vantor::Player::Step();
            if (c.jointly) {
                Vantor::Object::DestroyImmediate(gone->sceneObject());
            } else {
                // Gone starts after first: destroy it once it runs.
                SecondsUntil([&] { return gone->IsPlaying(); });
                Vantor::Object::DestroyImmediate(gone->sceneObject());
            }
        }
        const float seconds = SecondsUntil([&] { return done; });
        EXPECT_TRUE(done) << c.jointly << c.duringPlay;
        EXPECT_LT(seconds, 10.0f);
        EXPECT_FALSE(last->IsPlaying());
        EXPECT_TRUE(last->IsBackward());  // rest sample of the finished forward play
        EXPECT_FLOAT_EQ(Factor(last), 1.0f);
        for (auto* o : {first->sceneObject(), last->sceneObject(), schedule->sceneObject()})
            Vantor::Object::DestroyImmediate(o);
    }
}

TEST_F(ScheduleTest, MemberAdvancedTwiceInOneFrameMovesOnce) {
    DevCapture log;
    auto* member = Animation("Member");  // also advances itself each frame
    auto* schedule = Schedule({member}, {});
    schedule->Forward(nullptr);
    Vantor::Player::Step(2);
    EXPECT_FLOAT_EQ(Factor(member), 0.5f);
    std::size_t warnings = 0;
    for (const auto& text : log.Texts())
        if (text.find("Multiple update in one frame for animation:<Member>") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2u);
}

}  // namespace
}  // namespace Quorvik::Engine
