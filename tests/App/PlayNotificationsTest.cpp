#include "App/Trevalo/PlayNotifications.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// Whole runs at 18:50 UTC on a UTC device, on a save at level 10 with every feature seen.
class PlayNotificationsTest : public OfflineRun {
protected:
    void SetUp() override {
        OfflineRun::SetUp();
        if (const char* tz = std::getenv("TZ")) zone = tz;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override {
        if (zone) ::setenv("TZ", zone->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
        OfflineRun::TearDown();
    }
    std::string Run(const std::string& script) {
        PlayCommand::Arguments arguments;
        arguments.data = data.string();
        PlayClock::TryParseTime("2026-01-01T18:50:00Z", arguments.clock.emplace());
        std::istringstream in(script);
        std::ostringstream out, err;
        Vantor::Player::Reset();
        OnPlayClock(arguments);
        PlayCommand::Run(arguments, in, out, err, false);
        return out.str() + err.str();
    }
    void Prepare(int level = 10) {
        Run("quit\n");
        std::string text = Stored();
        AtLevel(text, level, FeaturesBut());
        Store(text);
    }
    // The text between `from` and the next "Away " line.
    static std::string Background(const std::string& text, std::size_t from) {
        const std::size_t end = text.find("Away ", from);
        return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }

    std::optional<std::string> zone;
};

}  // namespace

// After the claim and the spin, the stay away lists both reminders, the daily gift about a day
// on, the tasks and the wheel's refill in an hour; back in the lobby the refilled wheel shows
// its dot. (Which features the schedule holds is the reminder manager's own test.)
TEST_F(PlayNotificationsTest, TheStayAwayListsTheScheduleAndTheLobbyTheLitBadges) {
    Prepare();
    // The calendar's close brings the meet popup, which covers the lobby until closed.
    const std::string text = Run("notifications\nbadges\nskip\nnext\nwait 3\ndaily\ndaily claim\nwait 3\npress ButtonBack\nwheel\nwheel spin\n"
                                 "press ButtonBack\naway 2h\nwait 1\nnotifications\n"
                                 "tasks context PassLevelSuperHard\npress ButtonBack\ntasks context PassLevelMain PassCar EarnCoins\nquit\n");
    std::size_t at = After(text, "Notifications allowed, ", 0);
    at = After(text, "  gift_daily  lit\n", at);
    at = After(text, "  wheel  lit\n", at);
    at = After(text, "  context_tasks  off\n", at);
    at = After(text, "Badges: gift_daily", at);
    at = After(text, "Won segment", at);
    const std::size_t away = After(text, "Notification id_return", at);
    const std::string background = Background(text, away);
    // The launch and the script have run some seconds of the clock.
    EXPECT_TRUE(std::regex_search(background, std::regex(R"(Notification id_return at 19:30 in (39m\d+s|40m): Your cars are waiting!\n)")))
        << background;
    EXPECT_TRUE(std::regex_search(background, std::regex(R"(Notification id_awayBack at 10:00 in 2d15h(9m\d+s|10m): )"))) << background;
    EXPECT_NE(background.find("Notification id_daily_quests at "), std::string::npos) << background;
    EXPECT_TRUE(std::regex_search(background, std::regex(R"(Notification id_dailyGift at \d\d:\d\d in 2[34]h)"))) << background;
    EXPECT_TRUE(std::regex_search(background, std::regex(R"(Notification id_fortune_wheel at \d\d:\d\d in (59m|1h))"))) << background;
    EXPECT_EQ(background.find("id_race"), std::string::npos) << background;
    at = After(text, "Away 7200 s\n", away);
    const std::size_t badges = After(text, "Badges: ", at);
    const std::string line = text.substr(badges, text.find('\n', badges) - badges);
    EXPECT_NE(line.find("wheel"), std::string::npos) << line;
    // The context badge asks for a running task of one of the types named.
    at = After(text, "Context task badge not allowed\n", badges);
    After(text, "Context task badge allowed\n", at);
}

// The lobby's "Badges:" line lists the red dots on its entries: at level 5 the wheel has no
// button yet, so its free spin shows no dot although the badge is lit.
TEST_F(PlayNotificationsTest, TheBadgesLineListsOnlyTheDotsShown) {
    Prepare(5);
    const std::string text = Run("badges\nwait 1\nquit\n");
    std::size_t at = After(text, "  wheel  lit\n", 0);
    at = After(text, "Badges: ", at);
    const std::string line = LineFrom(text, at);
    EXPECT_EQ(line.find("wheel"), std::string::npos) << text;
    EXPECT_NE(line.find("gift_daily"), std::string::npos) << text;
}

// The lobby verbs refuse arguments with a line naming the command.
TEST_F(PlayNotificationsTest, BadArgumentsAreNamed) {
    const std::string text = Run("badges now\nnotifications all\nquit\n");
    EXPECT_NE(text.find("Bad badges command, use badges\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Bad notifications command, use notifications\n"), std::string::npos) << text;
}

}  // namespace Trevalo
