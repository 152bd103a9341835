/*
 * Checks coroutine builders by stepping the routines they return by hand, with no frame loop
 * behind them. One helper runs a routine to its end and turns each yielded value into a letter, so
 * kind, order and count are compared as one short string. Tests that must look at state between
 * two steps call MoveNext themselves.
 */
#include "Runtime/Engine/Async/CoroutineUtils.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/Async/CoroutineExtension.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Async/Tasks.h"

namespace Quorvik::Engine {
namespace {

// The kinds a routine yields, one letter per step: n(othing), r(outine), w(ait), s(econds).
std::string Steps(Coroutine routine, int limit = 20) {
    std::string kinds;
    // The limit is tested before MoveNext, so a routine that never ends yields 20 letters and
    // fails its comparison instead of hanging the run.
    while (static_cast<int>(kinds.size()) < limit && routine.MoveNext()) {
        auto& value = routine.Current();
        if (std::holds_alternative<std::monostate>(value)) kinds += 'n';
        else if (std::holds_alternative<Coroutine>(value)) kinds += 'r';
        else if (std::holds_alternative<std::shared_ptr<Vantor::CustomYield>>(value)) kinds += 'w';
        else if (std::holds_alternative<Vantor::WaitForSeconds>(value)) kinds += 's';
        else kinds += '?';
    }
    return kinds;
}

TEST(CoroutineUtilsTest, BuildersYieldTheirValuesInOrder) {
    EXPECT_EQ(Steps(CoroutineUtils::Null()), "n");
    EXPECT_EQ(Steps(CoroutineUtils::Yield({})), "");
    std::vector<CoroutineYield> two;
    two.emplace_back(Vantor::WaitForSeconds{1.0f});
    two.emplace_back(std::monostate{});
    EXPECT_EQ(Steps(CoroutineUtils::Yield(std::move(two))), "sn");
    std::vector<CoroutineYield> one;
    one.emplace_back(Vantor::WaitForSeconds{2.0f});
    // ExtYield: the routine first (one nested value), then the values (one nested routine).
    EXPECT_EQ(Steps(CoroutineExtension::ExtYield(CoroutineUtils::Null(), std::move(one))), "rr");
}

TEST(CoroutineUtilsTest, CallbackRunsAfterItsValue) {
    bool called = false;
    auto routine = CoroutineUtils::Callback(CoroutineYield(), [&] { called = true; });
    // The routine yields its value first and runs the callback only when it is resumed after it,
    // so the flag is still false here and turns true in the step that ends the routine.
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_FALSE(called);
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(called);
    EXPECT_EQ(Steps(CoroutineUtils::Callback(CoroutineYield(), nullptr)), "n");
}

TEST(CoroutineUtilsTest, TaskRoutineWaitsUntilTheTaskHasEnded) {
    EXPECT_EQ(Steps(CoroutineUtils::Task(Vantor::Tasks::CompletedTask())), "");
    EXPECT_EQ(Steps(CoroutineUtils::Task(Vantor::Task<void>())), "");
    Vantor::TaskCompletionSource<void> source;
    auto routine = CoroutineExtension::ExtCoroutine(source.Task());
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_TRUE(routine.MoveNext());
    // Cancellation counts as an end like any other: the next step returns false and throws
    // nothing.
    source.TrySetCanceled();
    EXPECT_FALSE(routine.MoveNext());
}

TEST(CoroutineUtilsTest, BatchStartsEveryItemFirstAndWaitsForTheirEnds) {
    std::vector<Coroutine> started;
    std::vector<CoroutineYield> items;
    items.emplace_back(CoroutineUtils::Null());
    items.emplace_back(CoroutineUtils::Null());
    auto batch = CoroutineUtils::Batch([&](Coroutine item) { started.push_back(std::move(item)); }, std::move(items));
    EXPECT_TRUE(batch.MoveNext());
    ASSERT_EQ(started.size(), 2u);
    // Running a started item to its end is what the batch notices. With one of two drained it
    // yields once more, and with both drained it ends.
    Steps(std::move(started[0]));
    EXPECT_TRUE(batch.MoveNext());
    Steps(std::move(started[1]));
    EXPECT_FALSE(batch.MoveNext());
    // An empty batch ends at its first step; a throwing starter ends it there too.
    EXPECT_EQ(Steps(CoroutineUtils::Batch([](Coroutine) {}, {})), "");
    std::vector<CoroutineYield> one;
    one.emplace_back(std::monostate{});
    EXPECT_EQ(Steps(CoroutineUtils::Batch([](Coroutine) { throw std::runtime_error("full"); }, std::move(one))), "");
}

}  // namespace
}  // namespace Quorvik::Engine
