/*
 * Checks how the base level and the override combine into one threshold, by asking which log
 * accessors return null and which return a log. Both levels are static state, so the fixture
 * resets them after each test.
 */
#include <gtest/gtest.h>

#include "Pelvane/Logs/Logs.h"

namespace Pelvane {
namespace {

class LoggerTest : public ::testing::Test {
protected:
    void TearDown() override { Logger::Reset(); }
};

TEST_F(LoggerTest, FinalLevelIsTheHigherOfBaseAndOverride) {
    struct Case {
        LogLevel level, override;
        bool error, warning, info, verbose;
    };
    const Case cases[] = {
        {LogLevel::Error, LogLevel::Info, true, true, true, false},
        {LogLevel::Info, LogLevel::Error, true, true, true, false},
        {LogLevel::None, LogLevel::None, false, false, false, false},
        {LogLevel::Verbose, LogLevel::None, true, true, true, true},
        {LogLevel::Warning, LogLevel::None, true, true, false, false},
    };
    for (const auto& c : cases) {
        Logger::SetLogLevel(c.level);
        Logger::SetLogLevelOverride(c.override);
        // A failure prints base times ten plus override, so one number names the failing pair of
        // levels.
        SCOPED_TRACE(static_cast<int>(c.level) * 10 + static_cast<int>(c.override));
        EXPECT_EQ(Logging::Logs::Error() != nullptr, c.error);
        EXPECT_EQ(Logging::Logs::Warning() != nullptr, c.warning);
        EXPECT_EQ(Logging::Logs::Info() != nullptr, c.info);
        EXPECT_EQ(Logging::Logs::Verbose() != nullptr, c.verbose);
    }
}

TEST_F(LoggerTest, StartsAtErrorAndARaisedBaseEnablesVerbose) {
    EXPECT_EQ(Logger::LogLevel(), LogLevel::Error);
    // An Info override does not open Verbose. Raising the base does, although the override still
    // stands at Info, because the higher of the two counts.
    Logger::SetLogLevelOverride(LogLevel::Info);
    EXPECT_EQ(Logs::Logs::Verbose(), nullptr);
    Logger::SetLogLevel(LogLevel::Verbose);
    EXPECT_NE(Logs::Logs::Verbose(), nullptr);
}

}  // namespace
}  // namespace Pelvane
