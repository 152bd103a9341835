#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/Effects/EffectContainerSystem.h"
#include "Runtime/Engine/Effects/System/EffectExtension.h"
#include "Runtime/Engine/Effects/System/IEffectSystemBehaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/SceneFixture.h"

namespace Quorvik::Engine {
namespace {

// One list for all effects, so that it keeps the order of calls across different objects. It
// outlives a single test, which is why SetUp empties it.
std::vector<std::string> calls;

// An effect that records what it is asked, with scripted readings.
class Burst : public Vantor::Cloneable<Burst, Vantor::Behaviour>,
              public IEffectSystem,
              public IEffectSystemParts,
              public IEffectSystemBehaviour {
public:
    using Behaviour = IEffectSystemBehaviour::Behaviour;

    std::string tag = "burst";
    // Nothing advances these readings with time. Play raises playing but leaves alive alone, so a
    // test that needs a live effect has to set it.
    bool alive = false;
    bool playing = false;
    float duration = 0.0f;
    float time = 0.0f;
    // Only the awake behaviour can be chosen by a test; enable and disable are fixed to Play and
    // StopAndClear below.
    Behaviour onAwake = Behaviour::None;

    void Layer(int32_t layer) override { Call("layer" + std::to_string(layer)); }
    void Play() override {
        playing = true;
        Call("play");
    }
    // Both kinds end playing, but only StopAndClear ends alive, as an effect that merely stops
    // emitting may still have parts in the air.
    void Stop(EffectStopBehavior behavior) override {
        playing = false;
        if (behavior == EffectStopBehavior::StopAndClear) alive = false;
        Call(behavior == EffectStopBehavior::StopAndClear ? "stop-clear" : "stop-emit");
    }
    // Leaves playing untouched; only the call is recorded.
    void Pause() override { Call("pause"); }
    void Clear() override {
        alive = false;
        Call("clear");
    }
    bool IsAlive() override { return alive; }
    bool IsPlaying() override { return playing; }
    float Duration() override { return duration; }
    float Time() override { return time; }
    void EmitParts(bool isEmit) override { Call(isEmit ? "emit-on" : "emit-off"); }
    // Records just the x part, cut to a whole number: a shift of (2, 0, 0) becomes "shift2".
    void ShiftParts(Vantor::Vector3 shift) override { Call("shift" + std::to_string(static_cast<int>(shift.x))); }
    Behaviour TypeAwake() const override { return onAwake; }
    Behaviour TypeEnable() const override { return Behaviour::Play; }
    Behaviour TypeDisable() const override { return Behaviour::StopAndClear; }

private:
    void Call(const std::string& what) { calls.push_back(tag + ":" + what); }
};

// An effect without the parts extension.
class Plain : public Vantor::Cloneable<Plain, Vantor::Behaviour>, public IEffectSystem {
public:
    // Of the commands only Play is recorded. A missing "plain" entry after Layer, Pause or Stop
    // therefore says nothing about whether this effect was reached.
    void Layer(int32_t) override {}
    void Play() override { calls.push_back("plain:play"); }
    void Stop(EffectStopBehavior) override {}
    void Pause() override {}
    void Clear() override {}
    bool IsAlive() override { return false; }
    bool IsPlaying() override { return false; }
    // Negative so that it would show if a container took the last or the lowest reading instead of
    // the highest.
    float Duration() override { return -5.0f; }
    float Time() override { return -5.0f; }
};

// Gives coroutines an owner to run on; it has no behaviour of its own.
class Host : public Vantor::Behaviour {};

class EffectTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        calls.clear();
    }
    // Uses the tag as object name too. A null parent puts the effect at the top of the scene.
    Burst* Child(Vantor::SceneObject* parent, const std::string& tag) {
        auto* burst = Make(tag, parent)->AddComponent<Burst>();
        burst->tag = tag;
        return burst;
    }
};

// A container without effects reads as dead with zero times, yet Layer still applies to its own
// object. It offers the parts extension even when empty, but not the behaviour one.
TEST_F(EffectTest, AnEmptyContainerIsDeadAndDoesNothing) {
    auto* container = Make("fx")->AddComponent<EffectContainerSystem>();
    EXPECT_FALSE(container->IsAlive());
    EXPECT_FALSE(container->IsPlaying());
    EXPECT_EQ(container->Duration(), 0.0f);
    EXPECT_EQ(container->Time(), 0.0f);
    container->Play();
    container->Stop(EffectStopBehavior::StopAndClear);
    container->EmitParts(true);
    container->Layer(5);
    EXPECT_EQ(container->Layer(), 5);
    EXPECT_TRUE(calls.empty());
    IEffectSystemParts* parts = nullptr;
    EXPECT_TRUE(container->TryGetExtension(parts));
    IEffectSystemBehaviour* behaviour = nullptr;
    EXPECT_FALSE(container->TryGetExtension(behaviour));
}

TEST_F(EffectTest, TheAuthoringStepStoresEffectsReversedSoTheyAreDrivenInLookupOrder) {
    auto* root = Make("fx");
    auto* container = root->AddComponent<EffectContainerSystem>();
    auto* own = root->AddComponent<Burst>();  // shares the container's object
    own->tag = "own";
    Burst* a = Child(root, "a");
    Burst* b = Child(root, "b");
    auto* plain = Make("plain", root)->AddComponent<Plain>();
    // The two readings are given to different children, so 3 s of duration from b and 1 s of time
    // from a show that the maximum is taken separately for each.
    b->duration = 3;
    a->time = 1;
    // Comes after the children are made, because it records the tree as it stands. Lookup order
    // own, a, b, plain is stored as plain, b, a, own, and walking the list from its end restores
    // it.
    container->OnEditorSerialize();
    ASSERT_EQ(container->allSystems.size(), 4u);
    EXPECT_EQ(container->allSystems[0].get(), plain->transform());
    EXPECT_EQ(container->allSystems[3].get(), own->transform());
    container->Play();
    // The container's own object carries the container first: that entry is skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:play", "b:play", "plain:play"}));
    EXPECT_FLOAT_EQ(container->Duration(), 3.0f);
    EXPECT_FLOAT_EQ(container->Time(), 1.0f);
    EXPECT_TRUE(container->IsPlaying());
    calls.clear();
    // Plain lacks the parts extension and is passed over, while the two Bursts each get the shift.
    container->ShiftParts({2, 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:shift2", "b:shift2"}));
    calls.clear();
    container->Layer(3);
    EXPECT_EQ(root->layer(), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:layer3", "b:layer3"}));
    // An entry that lost its effect is skipped.
    Vantor::Object::DestroyImmediate(a);
    calls.clear();
    container->Pause();
    EXPECT_EQ(calls, (std::vector<std::string>{"b:pause"}));
}

// first holds second, and second holds first as well as leaf. Playing first enters second, whose
// way back into first is cut, so leaf plays exactly once. Both containers then read as alive
// because leaf does.
TEST_F(EffectTest, ContainersInACycleAreCutInsteadOfRecursing) {
    auto* first = Make("first")->AddComponent<EffectContainerSystem>();
    auto* second = Make("second")->AddComponent<EffectContainerSystem>();
    Burst* leaf = Child(second->sceneObject(), "leaf");
    leaf->alive = true;
    first->allSystems = {Vantor::Ref(second->transform())};
    second->allSystems = {Vantor::Ref(first->transform()), Vantor::Ref(leaf->transform())};
    first->Play();
    EXPECT_EQ(calls, (std::vector<std::string>{"leaf:play"}));
    EXPECT_TRUE(first->IsAlive());
    EXPECT_TRUE(second->IsAlive());
}

// The stored references must lead to the copied child. The parent check settles that, since the
// count of one call alone would not tell which of the two trees was driven.
TEST_F(EffectTest, ACopiedContainerDrivesTheEffectsOfItsOwnTree) {
    auto* root = Make("fx");
    auto* container = root->AddComponent<EffectContainerSystem>();
    Child(root, "a");
    container->OnEditorSerialize();
    Vantor::SceneObject* copy = Vantor::Object::Instantiate(root);
    auto* copied = copy->GetComponent<EffectContainerSystem>();
    ASSERT_NE(copied, nullptr);
    copied->Stop(EffectStopBehavior::StopEmitting);
    ASSERT_EQ(copied->allSystems.size(), 1u);
    EXPECT_EQ(copied->allSystems[0]->parent(), copy->transform());
    EXPECT_EQ(calls.size(), 1u);
}

// Runs one effect through the known behaviours and one value outside them. None and the unknown 42
// must both lead to no call instead of some default action.
TEST_F(EffectTest, BehaviourDispatchFollowsTheTable) {
    struct Case {
        IEffectSystemBehaviour::Behaviour behaviour;
        const char* call;  // none when empty
    };
    Burst* burst = Child(nullptr, "b");
    for (const Case& c : {Case{IEffectSystemBehaviour::Behaviour::None, ""},
                          Case{IEffectSystemBehaviour::Behaviour::Play, "b:play"},
                          Case{IEffectSystemBehaviour::Behaviour::Stop, "b:stop-emit"},
                          Case{IEffectSystemBehaviour::Behaviour::StopAndClear, "b:stop-clear"},
                          Case{IEffectSystemBehaviour::Behaviour::Clear, "b:clear"},
                          Case{static_cast<IEffectSystemBehaviour::Behaviour>(42), ""}}) {
        // Emptied per case, so that a comparison sees only the call of its own behaviour.
        calls.clear();
        burst->BehaviourOn(c.behaviour);
        EXPECT_EQ(calls, std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call})
            << static_cast<int>(c.behaviour);
    }
    calls.clear();
    // Clear differs from the fixed enable and disable behaviours, so the three distinct calls
    // prove that the awake, enable and disable helpers each ask for their own type.
    burst->onAwake = IEffectSystemBehaviour::Behaviour::Clear;
    EffectExtension::ExtBehaviourAwake(burst);
    EffectExtension::ExtBehaviourEnable(burst);
    EffectExtension::ExtBehaviourDisable(burst);
    EffectExtension::ExtBehaviourAwake(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:clear", "b:play", "b:stop-clear"}));
}

TEST_F(EffectTest, HelpersSkipMissingEffectsAndListElements) {
    Burst* a = Child(nullptr, "a");
    Burst* b = Child(nullptr, "b");
    Burst* gone = Child(nullptr, "gone");
    a->alive = b->alive = true;
    // Leaves a pointer that is not null but whose object is destroyed, so a helper that tested
    // only for null would still call it.
    Vantor::Object::DestroyImmediate(gone);
    std::vector<Burst*> list{a, nullptr, gone, b};
    EffectExtension::ExtPlay(list);
    EffectExtension::ExtStop(list, EffectStopBehavior::StopAndClear);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:play", "b:play", "a:stop-clear", "b:stop-clear"}));
    // False because StopAndClear went through to a, which was set alive above.
    EXPECT_FALSE(EffectExtension::ExtIsAlive(a));
    // The cast gives the null a type, so that the form taking a list is called: the list itself
    // may be missing, not just its elements.
    EffectExtension::ExtPlay(static_cast<const std::vector<Burst*>*>(nullptr));
    EXPECT_FALSE(EffectExtension::ExtIsPlaying(gone));
    EXPECT_EQ(EffectExtension::ExtDuration(nullptr), 0.0f);
    EffectExtension::ExtClear(nullptr);
    EffectExtension::ExtStop(static_cast<IEffectSystem*>(nullptr), EffectStopBehavior::StopEmitting);
}

// The wait compares the effect's time with its duration, and a time equal to the duration counts
// as played out.
TEST_F(EffectTest, TheTimeWaitCallsBackOncePlayedOutAndYieldsNoRoutineForNone) {
    Burst* burst = Child(nullptr, "b");
    burst->duration = 1.0f;
    burst->time = 1.0f;
    auto* host = Make("host")->AddComponent<Host>();
    int done = 0;
    host->StartCoroutine(EffectExtension::ExtCoroutineUntilTime(burst, [&done] { ++done; }));
    EXPECT_EQ(done, 1);  // already played out: the first check passes
    // Back to 0 of 1 s, so the second wait stays open through two frames. Setting the time to 2
    // lets the next frame finish it.
    burst->time = 0.0f;
    host->StartCoroutine(EffectExtension::ExtCoroutineUntilTime(burst, [&done] { ++done; }));
    Vantor::Player::Step(2);
    EXPECT_EQ(done, 1);
    burst->time = 2.0f;
    Vantor::Player::Step(1);
    EXPECT_EQ(done, 2);
    // No effect means no routine to start, and the callback is not run, so done stays at 2.
    EXPECT_FALSE(EffectExtension::ExtCoroutineUntilTime(nullptr, [&done] { ++done; }).valid());
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace Quorvik::Engine
