/*
 * Pins down which log calls get through and what they deliver. The enabled switch and the type
 * filter decide whether an entry goes on to the registered callbacks and the console writer, and
 * error-like types carry a stack trace. The fixture records both outputs in vectors guarded by one
 * mutex, because callbacks run on whichever thread logged. The log's settings are process-wide, so
 * the fixture sets them before each test and puts them back afterwards.
 */
#include "Vantor/Debug/Debug.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace Vantor {
namespace {

struct Entry {
    std::string text;
    std::string stack;
    LogType type;
    // Taken inside the callback, so it names the thread that runs the callback, which the
    // threading test compares with the one that logged.
    std::thread::id thread;
};

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetLogEnabled(true);
        Debug::SetFilterLogType(LogType::Log);
        Debug::SetConsoleWriter([this](const std::string& line) {
            std::lock_guard guard(lock);
            console.push_back(line);
        });
        id = Debug::AddThreaded([this](const std::string& text, const std::string& stack, LogType type) {
            // Held just for the push and released on return. The mutex is not recursive, so a
            // nested log call made while it was held would lock up.
            std::lock_guard guard(lock);
            entries.push_back({text, stack, type, std::this_thread::get_id()});
        });
    }
    void TearDown() override {
        // Both the callback and the console writer capture this fixture, so they have to be
        // detached before it is destroyed.
        Debug::RemoveThreaded(id);
        Debug::SetConsoleWriter(nullptr);
        Debug::SetLogEnabled(true);
        Debug::SetFilterLogType(LogType::Log);
    }

    std::mutex lock;
    std::vector<std::string> console;
    std::vector<Entry> entries;
    uint64_t id = 0;
};

TEST_F(DebugTest, FilterPassesTypesUpToItsValueAndAlwaysExceptions) {
    struct Case {
        LogType filter;
        LogType type;
        bool passes;
    };
    // A type passes when it ranks at or before the filter in the order Error, Assert, Warning,
    // Log. With the filter at Assert, an Error passes and a Warning is dropped. Exception stands
    // outside that order and passes even at the strictest setting, Error.
    const Case cases[] = {
        {LogType::Log, LogType::Log, true},           {LogType::Log, LogType::Warning, true},
        {LogType::Log, LogType::Error, true},         {LogType::Warning, LogType::Log, false},
        {LogType::Warning, LogType::Warning, true},   {LogType::Warning, LogType::Assert, true},
        {LogType::Assert, LogType::Warning, false},   {LogType::Assert, LogType::Error, true},
        {LogType::Error, LogType::Assert, false},     {LogType::Error, LogType::Error, true},
        {LogType::Error, LogType::Exception, true},   {LogType::Assert, LogType::Exception, true},
    };
    for (const auto& c : cases) {
        entries.clear();
        console.clear();
        Debug::SetFilterLogType(c.filter);
        Debug::Log(c.type, "entry");
        EXPECT_EQ(entries.size(), c.passes ? 1u : 0u)
            << LogTypeName(c.filter) << " / " << LogTypeName(c.type);
        // A dropped entry must be missing from both outputs, and a passed one must appear once in
        // each.
        EXPECT_EQ(console.size(), entries.size());
    }
}

TEST_F(DebugTest, DisabledLogDropsEveryTypeEvenExceptions) {
    // The switch outranks the exemption that exceptions have from the filter.
    Debug::SetLogEnabled(false);
    EXPECT_FALSE(Debug::LogEnabled());
    for (auto type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception})
        Debug::Log(type, "x");
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(console.empty());
}

TEST_F(DebugTest, StackTraceOnlyForErrorLikeEntriesUnlessOmitted) {
    struct Case {
        LogType type;
        bool omit;
        bool hasStack;
    };
    // The first three rows give error-like types their trace, the next two show that Warning and
    // Log have none, and the last two show that the omit flag wins over the type.
    const Case cases[] = {
        {LogType::Error, false, true},    {LogType::Assert, false, true},  {LogType::Exception, false, true},
        {LogType::Warning, false, false}, {LogType::Log, false, false},    {LogType::Error, true, false},
        {LogType::Exception, true, false},
    };
    for (const auto& c : cases) {
        entries.clear();
        console.clear();
        Debug::Log(c.type, "text", nullptr, c.omit);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].text, "text");
        EXPECT_EQ(entries[0].type, c.type);
        EXPECT_EQ(!entries[0].stack.empty(), c.hasStack) << LogTypeName(c.type) << " omit=" << c.omit;
        if (c.hasStack) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test: the trace begins with an indented "at" line.
            EXPECT_EQ(entries[0].stack.rfind("  at ", 0), 0u);
            // Text and trace reach the console writer in a single call, joined by a line break.
            EXPECT_EQ(console[0], "text\n" + entries[0].stack);
        } else {
            EXPECT_EQ(console[0], "text");
        }
    }
}

TEST_F(DebugTest, TypeNames) {
    EXPECT_STREQ(LogTypeName(LogType::Error), "Error");
    EXPECT_STREQ(LogTypeName(LogType::Assert), "Assert");
    EXPECT_STREQ(LogTypeName(LogType::Warning), "Warning");
    EXPECT_STREQ(LogTypeName(LogType::Log), "Log");
    EXPECT_STREQ(LogTypeName(LogType::Exception), "Exception");
}

TEST_F(DebugTest, CallbackRunsOnTheProducingThreadForEveryEntry) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each one writes its own element without a lock and the
    // vector never reallocates under them.
    std::vector<std::thread::id> ids(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &ids] {
            ids[t] = std::this_thread::get_id();
            for (int i = 0; i < kPerThread; ++i) Debug::Log("t" + std::to_string(t));
        });
    }
    // The ids and entries are read below without the lock, which is sound only after every thread
    // has been joined.
    for (auto& thread : threads) thread.join();
    ASSERT_EQ(entries.size(), static_cast<size_t>(kThreads * kPerThread));
    for (const auto& e : entries) {
        // The digits after the leading "t" are the index of the producing thread: "t2" gives 2, so
        // the entry must carry ids[2].
        int t = std::stoi(e.text.substr(1));
        EXPECT_EQ(e.thread, ids[t]);
    }
}

TEST_F(DebugTest, CallbackMayLogAndRecursionIsBounded) {
    std::atomic<int> calls{0};
    uint64_t echo = Debug::AddThreaded([&calls](const std::string& text, const std::string&, LogType) {
        ++calls;
        Debug::Log("echo " + text);  // would recurse forever without the bound
    });
    // Each echo call logs one further entry, and the last of these is no longer passed to the
    // callback. If the callback ran 3 times, there would be 3 echo entries plus "start", making 4
    // console lines.
    Debug::Log("start");
    Debug::RemoveThreaded(echo);
    EXPECT_GT(calls.load(), 1);
    EXPECT_LT(calls.load(), 100);
    // Every entry still reached the console, including the ones past the bound.
    EXPECT_EQ(console.size(), static_cast<size_t>(calls.load()) + 1);
    // The fixture's callback was added before the echo, so it records "start" before the nested
    // entries arrive.
    EXPECT_EQ(entries.front().text, "start");
}

TEST_F(DebugTest, RemovedCallbackIsNoLongerCalledAndAddingNullIsRefused) {
    int calls = 0;
    uint64_t other = Debug::AddThreaded([&calls](const std::string&, const std::string&, LogType) { ++calls; });
    Debug::Log("one");
    Debug::RemoveThreaded(other);
    Debug::Log("two");
    EXPECT_EQ(calls, 1);
    // Zero is the id that means refused.
    EXPECT_EQ(Debug::AddThreaded(nullptr), 0u);
    // Removing one callback leaves the fixture's own in place: it saw both "one" and "two".
    EXPECT_EQ(entries.size(), 2u);
}

TEST_F(DebugTest, ConsoleFlagAndBreakCounter) {
    Debug::SetConsole(true);
    EXPECT_TRUE(Debug::Console());
    Debug::SetConsole(false);
    EXPECT_FALSE(Debug::Console());
    // The counter is process-wide and may already be above zero, so only the difference is
    // checked.
    int32_t before = Debug::BreakCount();
    Debug::Break();
    Debug::Break();
    EXPECT_EQ(Debug::BreakCount(), before + 2);
}

}  // namespace
}  // namespace Vantor
