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
        const std::regex line(R"(^(\d+) ([A-Za-z_]+)$)");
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

}  // namespace Trevalo
