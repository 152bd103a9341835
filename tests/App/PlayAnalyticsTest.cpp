/*
 * Plays level 1 through to its win in one scripted offline run, then reads the printed output for
 * the lines that the `analytics` command lists. The fixture adds helpers that take the expected
 * token from the shipped settings, read stored preferences and count repeats in the text. The
 * stored values are checked after the run has ended.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "App/Trevalo/PlayCommand.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

class PlayAnalyticsTest : public OfflineRun {
protected:
    // Reading the token from the shipped settings keeps the expectation in step with that file. A
    // missing file or key throws from the JSON library, which fails the test.
    static std::string CompleteToken() {
        std::ifstream file(std::string(TREVALO_SOURCE_DIR) + "/Assets/Resources/Settings/AdjustTokens.json");
        std::stringstream text;
        text << file.rdbuf();
        return nlohmann::ordered_json::parse(text.str()).at("levelCompleteKey").get<std::string>();
    }
    std::string Pref(const std::string& key) { return Stored(key.c_str()); }
    // The search resumes one character past each match's start, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

// Level 1: two cars that both drive straight off the board.
TEST_F(PlayAnalyticsTest, AWinReachesTheBusAndTheAttributionOnce) {
    const std::string out =
        PlayLevelOne("0 1\n2 1\nwait 3\npress ButtonNext\nwait 3\nanalytics\n# again\nanalytics\nanalytics now\nquit\n");
    const size_t start = out.find("bus progress_start position=1 info=level_1 mode=main stage=1\n");
    ASSERT_NE(start, std::string::npos) << out;
    // Each search begins where the previous one matched, so start, stats and finish must appear in
    // that order, not merely be present.
    const size_t stats = out.find("bus progress_stats position=1", start);
    ASSERT_NE(stats, std::string::npos) << out;
    const size_t finish = out.find("bus progress_finish position=1 info=level_1 mode=main stage=1 ", stats);
    ASSERT_NE(finish, std::string::npos) << out;
    EXPECT_NE(out.find("result=success\n", finish), std::string::npos) << out;
    EXPECT_NE(out.find("bus User adjust_id=play-adjust-id\n"), std::string::npos) << out;
    EXPECT_NE(out.find("adjust InitSdk token=playtesttokn"), std::string::npos) << out;
    // The completion's token once, stamped with the session time; the second call has nothing new.
    EXPECT_EQ(Count(out, "adjust " + CompleteToken() + " time="), 1) << out;
    // Counted over the whole output, so the second `analytics` may not list the finish again.
    EXPECT_EQ(Count(out, "bus progress_finish"), 1) << out;
    EXPECT_NE(out.find("Bad analytics command, use analytics\n"), std::string::npos) << out;
    EXPECT_EQ(Pref("attribution_network"), "organic");
    EXPECT_EQ(Pref("PVS_AppsFlyer_MediaSource"), "organic");
}

}  // namespace
}  // namespace Trevalo
