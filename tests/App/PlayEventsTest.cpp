#include "App/Trevalo/PlayEvents.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "Pelvane/SDKCore.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// `events` through whole `trevalo play 1 --data DIR` runs: with no game server, as shipped,
// the publisher's records wait in the queue file from one run to the next.
class PlayEventsTest : public OfflineRun {
protected:
    std::string Run(const std::string& script) {
        // Each run is a process of its own: the SDK starts afresh from the files.
        Pelvane::SDKCore::ResetAll();
        return PlayLevelOne(script);
    }
    // The numbered records listed, in order.
    static std::vector<std::pair<int, std::string>> Numbered(const std::string& text) {
        std::vector<std::pair<int, std::string>> records;
        const std::regex line(R"(^(\d+) ([A-Za-z0-9_]+)$)");
        std::istringstream lines(text);
        for (std::string entry; std::getline(lines, entry);) {
            std::smatch match;
            if (std::regex_match(entry, match, line)) records.emplace_back(std::stoi(match[1]), match[2]);
        }
        return records;
    }
};

}  // namespace

TEST_F(PlayEventsTest, TheRecordsWaitAcrossRunsAndNumberOn) {
    const std::string first = Run("events\nevents now\nquit\n");
    EXPECT_NE(first.find("- BinaryQueueLoaded\n"), std::string::npos) << first;
    const auto records = Numbered(first);
    ASSERT_GE(records.size(), 5u) << first;
    // The analytics start begins the first session, then the start-up events follow.
    EXPECT_EQ(records[0], (std::pair<int, std::string>{1, "Session_Start"})) << first;
    EXPECT_EQ(records[1], (std::pair<int, std::string>{2, "SessionStart_1"})) << first;
    EXPECT_EQ(records[2], (std::pair<int, std::string>{3, "App_Start_Time_First"})) << first;
    EXPECT_EQ(records[3], (std::pair<int, std::string>{4, "App_First_Open"})) << first;
    EXPECT_EQ(records[4], (std::pair<int, std::string>{5, "LAT"})) << first;
    EXPECT_NE(first.find("1 Session_Start\n  {\"state\":\"fresh\",\"count\":1,\"memory_total\":"), std::string::npos)
        << first;
    EXPECT_NE(first.find(" waiting, waiting for the init call\n"), std::string::npos) << first;
    EXPECT_NE(first.find("Bad events command, use events\n"), std::string::npos) << first;

    const std::string second = Run("events\nquit\n");
    const auto again = Numbered(second);
    ASSERT_GT(again.size(), records.size()) << second;
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(again[i], records[i]) << second;
    EXPECT_GT(again[records.size()].first, records.back().first) << second;
    EXPECT_NE(again[records.size()].second, "App_First_Open") << second;
    EXPECT_NE(second.find(" waiting, sending\n"), std::string::npos) << second;
}

TEST_F(PlayEventsTest, AwayResumesTheSessionOrEndsItAndStartsTheNext) {
    const std::string out = Run("away 60\nevents\naway 400\nevents\nquit\n");
    const size_t second = out.find("Away 400 s\n");
    ASSERT_NE(second, std::string::npos) << out;
    const std::string first = out.substr(0, second);
    const std::string after = out.substr(second);
    EXPECT_NE(first.find(" Session_Resume\n  {\"state\":\"background\",\"break_length\":"), std::string::npos) << out;
    EXPECT_EQ(first.find(" Session_End\n"), std::string::npos) << out;
    const size_t end = after.find(" Session_End\n  {\"count\":1,");
    const size_t start = after.find(" Session_Start\n  {\"state\":\"background\",\"count\":2,");
    const size_t milestone = after.find(" SessionStart_2\n");
    ASSERT_NE(end, std::string::npos) << out;
    ASSERT_NE(start, std::string::npos) << out;
    ASSERT_NE(milestone, std::string::npos) << out;
    EXPECT_LT(end, start);
    EXPECT_LT(start, milestone);
}

}  // namespace Trevalo
