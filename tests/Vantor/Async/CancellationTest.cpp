#include "Vantor/Async/CancellationTokenSource.h"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Vantor/Async/OperationCanceled.h"
#include "Vantor/Async/Timers.h"
#include "tests/Vantor/Async/AsyncFixture.h"

using namespace Vantor;

namespace {

class CancellationTest : public AsyncFixture {};

TEST_F(CancellationTest, CallbacksRunOnceInRegistrationOrder) {
    CancellationTokenSource cts;
    std::vector<int> ran;
    auto token = cts.Token();
    token.Register([&] { ran.push_back(1); });
    token.Register([] { throw std::runtime_error("cb"); });
    token.Register([&] { ran.push_back(3); });
    EXPECT_FALSE(token.IsCancellationRequested());
    cts.Cancel();
    cts.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(cts.IsCancellationRequested());
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Exception in cancellation callback: cb"}));
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceled);
}

TEST_F(CancellationTest, RegisteringOnACancelledTokenRunsAtOnce) {
    CancellationTokenSource cts;
    cts.Cancel();
    int ran = 0;
    auto registration = cts.Token().Register([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(registration.Unregister());
    // A callback registering another during the cancel also runs it at once.
    CancellationTokenSource other;
    other.Token().Register([&] { other.Token().Register([&] { ran += 10; }); });
    other.Cancel();
    EXPECT_EQ(ran, 11);
}

TEST_F(CancellationTest, DisposedRegistrationNeverRuns) {
    CancellationTokenSource cts;
    int ran = 0;
    auto a = cts.Token().Register([&] { ran += 1; });
    auto b = cts.Token().Register([&] { ran += 2; });
    EXPECT_TRUE(a.Unregister());
    EXPECT_FALSE(a.Unregister());
    b.Dispose();
    cts.Cancel();
    EXPECT_EQ(ran, 0);
}

TEST_F(CancellationTest, NoneIsNeverCancelled) {
    auto none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> weak = held;
    none.Register([held] { ++*held; });
    held.reset();
    EXPECT_TRUE(weak.expired());  // dropped unrun
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
}

TEST_F(CancellationTest, CallbacksAreReleasedWhenNoSourceIsLeft) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> weak = held;
    CancellationToken token;
    {
        CancellationTokenSource cts;
        token = cts.Token();
        token.Register([held] { ++*held; });
        held.reset();
        EXPECT_FALSE(weak.expired());
    }
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_TRUE(token.CanBeCanceled());
}

TEST_F(CancellationTest, LinkedSourceFollowsAnyParent) {
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        CancellationTokenSource a, b;
        auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), CancellationToken::None(), b.Token());
        int ran = 0;
        linked.Token().Register([&] { ++ran; });
        if (which == 0) a.Cancel();
        if (which == 1) b.Cancel();
        if (which == 2) linked.Cancel();
        EXPECT_TRUE(linked.IsCancellationRequested());
        EXPECT_EQ(ran, 1);
        // Cancelling the child never reaches the parents.
        EXPECT_EQ(a.IsCancellationRequested(), which == 0);
        EXPECT_EQ(b.IsCancellationRequested(), which == 1);
        a.Cancel();
        b.Cancel();
        EXPECT_EQ(ran, 1);
    }
}

TEST_F(CancellationTest, LinkedToAnAlreadyCancelledParentStartsCancelled) {
    CancellationTokenSource parent;
    parent.Cancel();
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({CancellationToken::None(), parent.Token()});
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST_F(CancellationTest, LinkedTokenStillFollowsParentAfterItsSourceIsDropped) {
    CancellationTokenSource parent;
    CancellationToken child = CancellationTokenSource::CreateLinkedTokenSource(parent.Token()).Token();
    int ran = 0;
    child.Register([&] { ++ran; });
    parent.Cancel();
    EXPECT_TRUE(child.IsCancellationRequested());
    EXPECT_EQ(ran, 1);
}

TEST_F(CancellationTest, DisposedLinkedSourceNoLongerFollows) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    linked.Dispose();
    parent.Cancel();
    EXPECT_FALSE(linked.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelAfterUsesTimers) {
    CancellationTokenSource cts;
    cts.CancelAfter(2.0);
    cts.CancelAfter(1.0);  // replaces the first wait
    Timers::Tick(0.5);
    EXPECT_FALSE(cts.IsCancellationRequested());
    Timers::Tick(1.0);
    EXPECT_TRUE(cts.IsCancellationRequested());

    CancellationTokenSource disposed;
    disposed.CancelAfter(1.0);
    disposed.Dispose();
    Timers::Tick(10.0);
    EXPECT_FALSE(disposed.IsCancellationRequested());

    CancellationTokenSource zero;
    zero.CancelAfter(0.0);
    EXPECT_TRUE(zero.IsCancellationRequested());
}

TEST_F(CancellationTest, TimerKeepsADroppedSourceCancellable) {
    CancellationToken token;
    {
        CancellationTokenSource cts;
        cts.CancelAfter(1.0);
        token = cts.Token();
    }
    int ran = 0;
    token.Register([&] { ++ran; });
    Timers::Tick(1.0);
    EXPECT_EQ(ran, 1);
}

TEST_F(CancellationTest, ConcurrentRegisterAndCancelRunEachCallbackOnce) {
    for (int round = 0; round < 20; ++round) {
        CancellationTokenSource cts;
        std::atomic<int> ran{0};
        std::thread canceller([cts] { cts.Cancel(); });
        for (int i = 0; i < 50; ++i) cts.Token().Register([&] { ++ran; });
        canceller.join();
        EXPECT_EQ(ran, 50);
    }
}

}  // namespace
