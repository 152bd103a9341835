/*
 * Drives two ways of running asynchronous steps: a chain, which starts a step when the previous
 * one completes, and a joint, which starts each step as it is added. Both hand a step a completion
 * to call and run the callback given to Fire once nothing is pending. The tests store completions
 * and call them later, twice, inside the step or after the owner is gone, and read the order from
 * a log or from counters.
 */
#include "Runtime/Engine/Values/CallbackChain.h"
#include "Runtime/Engine/Values/CallbackJoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvik::Engine;

namespace {

// A step that records its start and keeps its completion for the test to call.
struct Held {
    std::vector<std::string>* log;
    std::string name;
    CallbackValue::Done done;
};

// The step captures its Held by reference, so the Held must outlive the run. As the completion is
// only stored, the step stays pending until the test calls done.
CallbackValue::Step Hold(Held& held) {
    return [&held](CallbackValue::Done done) {
        held.log->push_back("start " + held.name);
        held.done = std::move(done);
    };
}

}  // namespace

TEST(CallbackChainTest, RunsStepsOneAfterAnotherAndFiresAfterTheLast) {
    std::vector<std::string> log;
    Held a{&log, "A", nullptr};
    Held b{&log, "B", nullptr};
    CallbackChain chain;
    chain.Action(Hold(a));
    chain.Action(Hold(b));
    chain.Fire([&] { log.push_back("final"); });
    // B is queued and the final callback waits, since A has not completed.
    EXPECT_EQ(log, (std::vector<std::string>{"start A"}));
    a.done();
    EXPECT_EQ(log, (std::vector<std::string>{"start A", "start B"}));
    b.done();
    EXPECT_EQ(log, (std::vector<std::string>{"start A", "start B", "final"}));
    // A second call of a completion does not end a later step.
    Held c{&log, "C", nullptr};
    chain.Action(Hold(c));
    // This completion belongs to the finished step A. If it ended C, the next Fire would find the
    // chain idle and log "final 2" at once.
    a.done();
    chain.Fire([&] { log.push_back("final 2"); });
    EXPECT_EQ(log.back(), "start C");
    c.done();
    EXPECT_EQ(log.back(), "final 2");
}

TEST(CallbackChainTest, FireFirstWinsAndFiresAtOnceWhenIdle) {
    for (int joint = 0; joint < 2; ++joint) {
        CallbackChain chainValue;
        CallbackJoint jointValue;
        // Casting one branch to the base class lets the other convert as well, so the reference
        // binds to the real object; the two derived types have no common type by themselves.
        CallbackValue& value = joint ? static_cast<CallbackValue&>(jointValue) : chainValue;
        int first = 0;
        int second = 0;
        CallbackValue::Done pending;
        value.Action([&](CallbackValue::Done done) { pending = std::move(done); });
        value.Fire([&] { ++first; });
        // A callback is already waiting, so this one is dropped, not queued: the second counter
        // remains 0 after the completion.
        value.Fire([&] { ++second; });
        pending();
        EXPECT_EQ(first, 1) << joint;
        EXPECT_EQ(second, 0) << joint;
        value.Fire([&] { ++second; });  // nothing pending: at once
        EXPECT_EQ(second, 1) << joint;
    }
}

TEST(CallbackChainTest, NullStepOnlyRunsTheCompletionCheck) {
    CallbackChain chain;
    int fired = 0;
    CallbackValue::Done pending;
    chain.Action([&](CallbackValue::Done done) { pending = std::move(done); });
    chain.Fire([&] { ++fired; });
    // Adds nothing to wait for. The real step is still pending, so the check it triggers must not
    // fire the callback early.
    chain.Action(nullptr);
    EXPECT_EQ(fired, 0);
    pending();
    EXPECT_EQ(fired, 1);
}

TEST(CallbackChainTest, SynchronousStepsAndLateCompletionAfterDestruction) {
    CallbackChain chain;
    int ran = 0;
    for (int i = 0; i < 3; ++i) {
        chain.Action([&](CallbackValue::Done done) {
            ++ran;
            done();
        });
    }
    int fired = 0;
    chain.Fire([&] { ++fired; });
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(fired, 1);

    // Declared outside the inner scope so that the completion outlives its chain; calling it must
    // not touch the destroyed object.
    CallbackValue::Done late;
    {
        CallbackChain gone;
        gone.Action([&](CallbackValue::Done done) { late = std::move(done); });
    }
    late();  // the chain is gone: nothing happens
}

TEST(CallbackJointTest, RunsStepsTogetherAndFiresWhenAllComplete) {
    std::vector<std::string> log;
    Held a{&log, "A", nullptr};
    Held b{&log, "B", nullptr};
    CallbackJoint joint;
    joint.Action(Hold(a));
    joint.Action(Hold(b));
    joint.Fire([&] { log.push_back("final"); });
    EXPECT_EQ(log, (std::vector<std::string>{"start A", "start B"}));
    b.done();
    // If both calls counted, two completions for two steps would fire the callback while A is
    // still running.
    b.done();  // a repeated completion counts once
    EXPECT_EQ(log.size(), 2u);
    a.done();
    EXPECT_EQ(log.back(), "final");
}

// Each completion arrives before Action returns, so the pending count must already include the
// step and be back at zero when Fire is called.
TEST(CallbackJointTest, StepsCompletingInsideActionLetALaterFireRunAtOnce) {
    CallbackJoint joint;
    joint.Action([](CallbackValue::Done done) { done(); });
    joint.Action([](CallbackValue::Done done) { done(); });
    int fired = 0;
    joint.Fire([&] { ++fired; });
    EXPECT_EQ(fired, 1);
}
