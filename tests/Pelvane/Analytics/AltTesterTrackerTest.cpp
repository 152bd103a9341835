/*
 * Logs two events through two AltTesterTracker objects and reads them back as JSON text from
 * AltTesterHelper, whose list both trackers share and which a read empties.
 */
#include <gtest/gtest.h>

#include "Pelvane/AltTesterHelper.h"
#include "Pelvane/Analytics/AltTesterTracker.h"

namespace {

TEST(AltTesterTrackerTest, KeepsEachEventAsJsonUntilTheListIsRead) {
    // The list isn't tied to one tracker, so whatever it already holds is dropped first; leftovers
    // would upset the count of 2 below.
    Pelvane::AltTesterHelper::GetLoggedAnalyticsEvents();
    Pelvane::Analytics::AltTesterTracker first, second;
    Pelvane::Analytics::Event e;
    e.Name = "level_start";
    e.PayloadString = std::make_shared<std::map<std::string, std::string>>(
        std::map<std::string, std::string>{{"level", "3"}});
    first.LogEvent(e, std::nullopt);
    e.Name = "level_end";
    e.PayloadString.reset();
    second.LogEvent(e, std::nullopt);
    const auto texts = Pelvane::AltTesterHelper::GetLoggedAnalyticsEvents();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0],
              "{\"Name\":\"level_start\",\"GameType\":null,\"ScreenName\":null,\"ArgumentType\":null,"
              "\"ArgumentValue\":null,\"Subgame\":null,\"PayloadString\":{\"level\":\"3\"},\"Payload\":null}");
    EXPECT_NE(texts[1].find("\"level_end\""), std::string::npos);
    EXPECT_TRUE(Pelvane::AltTesterHelper::GetLoggedAnalyticsEvents().empty());
}

}  // namespace
