#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Vantor/Async/FaultReport.h"
#include "Vantor/Debug/Debug.h"

namespace {

using namespace Vantor;

// Without a writer, and when the writer throws, a swallowed exception reaches the platform log.
TEST(FaultReportTest, FallsBackToThePlatformLogAsAnError) {
    Debug::SetLogEnabled(true);
    Debug::SetFilterLogType(LogType::Log);
    Debug::SetConsoleWriter([](const std::string&) {});
    std::vector<std::pair<std::string, LogType>> entries;
    uint64_t id = Debug::AddThreaded(
        [&](const std::string& text, const std::string&, LogType type) { entries.emplace_back(text, type); });

    FaultReport::Write("tick", std::make_exception_ptr(std::runtime_error("boom")));
    FaultReport::SetWriter([](const std::string&) { throw std::runtime_error("sink down"); });
    FaultReport::Write("event", {});
    FaultReport::SetWriter({});

    Debug::RemoveThreaded(id);
    Debug::SetConsoleWriter(nullptr);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "Exception in tick: boom");
    EXPECT_EQ(entries[0].second, LogType::Error);
    EXPECT_EQ(entries[1].first, "Exception in event: unknown exception");
}

}  // namespace
