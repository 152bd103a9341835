/*
 * Exercises an event that calls its handlers in the order they were added and identifies each by a
 * handle. Most cases change the handler list, or destroy the event, while a raise is under way,
 * and check which handlers still run. Others cover handlers that throw, raise the event again, or
 * are added and removed on other threads during raises. The fixture collects fault reports, since
 * a handler's exception ends there and not at the caller of Raise.
 */
#include "Vantor/Events/Event.h"

#include <gtest/gtest.h>

#include <thread>

#include <atomic>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Vantor/Async/FaultReport.h"

using namespace Vantor;

namespace {

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        FaultReport::SetWriter([this](const std::string& line) { reports.push_back(line); });
    }
    // The writer captures this fixture, so it is replaced before the fixture goes away.
    void TearDown() override { FaultReport::SetWriter({}); }
    std::vector<std::string> reports;
};

TEST_F(EventTest, HandlersRunInOrderAndRemoveByHandle) {
    Event<int, const std::string&> changed;
    std::vector<std::string> seen;
    auto a = changed.Add([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    changed += [&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); };
    EXPECT_EQ(changed.Count(), 2u);
    changed.Raise(1, "x");
    // The operator reports success like Remove does. Using the same handle again, or one that was
    // never assigned, returns false and leaves the list alone.
    EXPECT_TRUE(changed -= a);
    EXPECT_FALSE(changed.Remove(a));
    EXPECT_FALSE(changed.Remove(EventHandle()));
    changed.Raise(2, "y");
    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1x", "b2y"}));
    // A null handler is refused with an invalid handle and is not counted.
    EXPECT_FALSE(changed.Add(nullptr).Valid());
    EXPECT_EQ(changed.Count(), 1u);
    changed.Clear();
    EXPECT_EQ(changed.Count(), 0u);
}

TEST_F(EventTest, HandleFromAnotherEventRemovesNothing) {
    Event<> first, second;
    // Both events hold exactly one handler, so a handle that was merely a position in the list
    // would wrongly match in the second.
    auto h = first.Add([] {});
    second.Add([] {});
    EXPECT_FALSE(second.Remove(h));
    EXPECT_EQ(second.Count(), 1u);
}

// What one raise calls when the second of three handlers changes the list.
TEST_F(EventTest, RaiseWorksOnTheSnapshotTakenAtItsStart) {
    struct Case {
        const char* name;
        std::string first, second;  // calls in the first and the next raise
    };
    // Additions wait, but removals act at once. When B removes C, the first raise gives "AB" since
    // C has not run yet; when B removes A, it still gives "ABC" because A already ran, and the
    // next gives "BC".
    std::vector<Case> cases = {
        {"adds a handler", "ABC", "ABCN"},     // the new one waits for the next raise
        {"removes itself", "ABC", "AC"},       //
        {"removes a later one", "AB", "AB"},   // not yet run in this raise: skipped
        {"removes an earlier one", "ABC", "BC"},
        {"clears", "AB", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Event<> ev;
        std::string calls;
        // Declared before the handlers and captured by reference, because B needs its own handle
        // and C's, which are assigned only after its lambda has been created.
        EventHandle a, b, cc;
        std::string what = c.name;
        a = ev.Add([&] { calls += 'A'; });
        b = ev.Add([&] {
            calls += 'B';
            if (what == "adds a handler") ev.Add([&] { calls += 'N'; });
            if (what == "removes itself") ev.Remove(b);
            if (what == "removes a later one") ev.Remove(cc);
            if (what == "removes an earlier one") ev.Remove(a);
            if (what == "clears") ev.Clear();
            what.clear();  // change the list only once
        });
        cc = ev.Add([&] { calls += 'C'; });
        ev.Raise();
        EXPECT_EQ(calls, c.first);
        calls.clear();
        ev.Raise();
        EXPECT_EQ(calls, c.second);
    }
}

TEST_F(EventTest, ThrowingHandlerIsReportedAndTheNextStillRuns) {
    Event<> ev;
    int ran = 0;
    // Added first on purpose: the exception must not leave Raise, or the second handler would
    // never run.
    ev.Add([] { throw std::runtime_error("handler failed"); });
    ev.Add([&] { ++ran; });
    ev.Raise();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(reports, (std::vector<std::string>{"Exception in event handler: handler failed"}));
}

TEST_F(EventTest, DestroyingTheEventDuringARaiseSkipsTheRest) {
    auto ev = std::make_unique<Event<>>();
    int ran = 0;
    // The handler destroys the event while its Raise is still on the stack. Raise must not touch
    // the event's own members after this point, and the second handler is skipped.
    ev->Add([&] { ev.reset(); });
    ev->Add([&] { ++ran; });
    ev->Raise();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(ev, nullptr);
}

TEST_F(EventTest, NestedRaiseSeesTheCurrentHandlers) {
    Event<int> ev;
    std::vector<int> seen;
    ev.Add([&](int depth) {
        seen.push_back(depth);
        // Raises the same event from inside its own handler. Depth 0 raises 1, 1 raises 2, and 2
        // stops, so the handler is entered three times.
        if (depth < 2) ev.Raise(depth + 1);
    });
    ev.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(EventTest, SubscribingFromOtherThreadsWhileTheMainThreadRaises) {
    Event<int> ev;
    std::atomic<int> calls{0};
    const EventHandle kept = ev.Add([&](int) { calls.fetch_add(1); });
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            while (!stop.load()) {
                // Each worker removes only the handler it has just added, so a failed removal
                // would mean that another thread had disturbed the list.
                const EventHandle handle = ev.Add([](int) {});
                EXPECT_TRUE(ev.Remove(handle));
            }
        });
    }
    for (int i = 0; i < 2000; ++i) ev.Raise(i);
    // Set only after the last raise, so workers can keep changing the list throughout the loop
    // above.
    stop = true;
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(calls.load(), 2000);  // the kept handler saw every raise
    // Every added handler was removed again by its worker, which leaves the kept one alone.
    EXPECT_EQ(ev.Count(), 1u);
    EXPECT_TRUE(ev.Remove(kept));
}

}  // namespace
