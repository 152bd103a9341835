#include "App/Trevalo/PlayClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Profile/AbstractStoreItem.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::DateTime;
using Quorvik::Engine::DateUtils;
using Quorvik::Engine::TimeSpan;

TEST(PlayClockSpan, ReadsSecondsOrUnitsInOrderWithinTheBounds) {
    const struct {
        const char* text;
        int64_t seconds;  // 0: refused
    } cases[] = {
        {"90", 90},      {"90s", 90},          {"3h", 10800},     {"1d6h", 108000}, {"2h30m", 9000},
        {"1d2h3m4s", 93784}, {"1", 1},         {"400d", 34560000}, {"34560000", 34560000},
        {"0", 0},        {"0s", 0},            {"401d", 0},       {"34560001", 0},  {"399d24h1s", 0},
        {"", 0},         {"h", 0},             {"1h1d", 0},       {"1h1h", 0},      {"3h30", 0},
        {"1.5h", 0},     {"-5", 0},            {"+5", 0},         {"5 s", 0},       {"5x", 0},
        {"99999999999999999999999", 0},         {"1d99999999999999999999s", 0},
    };
    for (const auto& c : cases) {
        TimeSpan span{};
        EXPECT_EQ(PlayClock::TryParseSpan(c.text, span), c.seconds > 0) << c.text;
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(span).count(), c.seconds) << c.text;
    }
}

TEST(PlayClockTime, TakesATimeWithItsZoneOnly) {
    DateTime at;
    ASSERT_TRUE(PlayClock::TryParseTime("2026-01-01T09:00:00Z", at));
    EXPECT_EQ(DateUtils::StringFromDatetimeSeconds(at), "2026-01-01T09:00:00Z");
    ASSERT_TRUE(PlayClock::TryParseTime("2026-01-01T09:00:00+02:00", at));
    EXPECT_EQ(DateUtils::StringFromDatetimeSeconds(at), "2026-01-01T07:00:00Z");
    for (const char* bad : {"2026-01-01T09:00:00", "2026-01-01", "tomorrow", "", "2026-13-01T09:00:00Z"})
        EXPECT_FALSE(PlayClock::TryParseTime(bad, at)) << bad;

    PlayCommand::Arguments arguments;
    std::string error;
    ASSERT_TRUE(PlayCommand::TryParse({"--clock", "2026-01-01T09:00:00Z", "3"}, arguments, error)) << error;
    ASSERT_TRUE(arguments.clock.has_value());
    EXPECT_EQ(DateUtils::StringFromDatetimeSeconds(*arguments.clock), "2026-01-01T09:00:00Z");
    EXPECT_EQ(arguments.level, 3);
    EXPECT_FALSE(PlayCommand::TryParse({"--clock", "2026-01-01T09:00:00"}, arguments, error));
    EXPECT_EQ(error,
              "--clock needs a UTC time from 2020-01-01T00:00:00Z to 2200-01-01T00:00:00Z such as "
              "2026-01-01T09:00:00Z: 2026-01-01T09:00:00");
    EXPECT_FALSE(PlayCommand::TryParse({"--clock"}, arguments, error));
    EXPECT_EQ(error, "--clock needs a UTC time from 2020-01-01T00:00:00Z to 2200-01-01T00:00:00Z such as 2026-01-01T09:00:00Z");
}

// The device clock counts nanoseconds, which wrap past 2262, and a save stamped before 2020 reads
// as damaged: an instant outside 2020-01-01 to 2200-01-01 is refused, both ends taken.
TEST(PlayClockTime, TakesInstantsFrom2020To2200Only) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"2020-01-01T00:00:00Z", true},       {"2020-01-01T01:00:00+01:00", true}, {"2200-01-01T00:00:00Z", true},
        {"2199-12-31T23:00:00-01:00", true},  {"2019-12-31T23:59:59Z", false},     {"2020-01-01T00:30:00+01:00", false},
        {"2200-01-01T00:00:01Z", false},      {"2200-01-01T00:00:00-00:01", false}, {"2262-04-12T00:00:00Z", false},
        {"2300-01-01T00:00:00Z", false},      {"9999-12-31T23:59:59Z", false},     {"1600-01-01T00:00:00Z", false},
        {"1970-01-01T00:00:00Z", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime at;
        EXPECT_EQ(PlayClock::TryParseTime(c.text, at), c.taken);
        PlayCommand::Arguments arguments;
        std::string error;
        EXPECT_EQ(PlayCommand::TryParse({"--clock", c.text}, arguments, error), c.taken);
        EXPECT_EQ(arguments.clock.has_value(), c.taken);
        if (!c.taken) {
            EXPECT_EQ(error, std::string("--clock needs ") + PlayClock::TimeUsage + ": " + c.text);
        }
    }
}

// Whole runs of `trevalo play`, each on its own data folder.
class PlayClockTest : public OfflineRun {
protected:
    // On the system clock when `clock` is null.
    std::string Run(const std::string& script, const char* clock = PlayClockStart, int32_t level = 1) {
        PlayCommand::Arguments arguments;
        arguments.level = level;
        arguments.data = data.string();
        if (clock) PlayClock::TryParseTime(clock, arguments.clock.emplace());
        std::istringstream in(script);
        std::ostringstream out, err;
        Vantor::Player::Reset();
        subscribe();
        PlayCommand::Run(arguments, in, out, err, false);
        return out.str() + err.str();
    }
    std::function<void()> subscribe = [] {};

    // The UTC instants of the "Clock" lines, in order, as seconds since the epoch.
    static std::vector<int64_t> Clocks(const std::string& text) {
        std::vector<int64_t> seconds;
        const std::regex line(R"(^Clock (\S+) local (\S+)$)");
        std::istringstream lines(text);
        for (std::string entry; std::getline(lines, entry);) {
            std::smatch match;
            DateTime at;
            if (std::regex_match(entry, match, line) && DateUtils::DatetimeFromString(match[1].str(), at))
                seconds.push_back(DateUtils::ExtUnixTimestamp(at));
        }
        return seconds;
    }
};

// With --clock the device clock starts at that instant and moves with the frames: `wait`,
// `clock +SPAN` (the game clock's offset) and `away SPAN` each move it; a bad span moves nothing.
TEST_F(PlayClockTest, AFixedClockMovesWithWaitsShiftsAndStaysAway) {
    const std::string text =
        Run("clock\nwait 10\nclock\nclock +1d\naway 3h\nclock\nclock +0\nclock -1d\naway 401d\naway\nclock\nquit\n",
            "2026-01-01T09:00:00Z");
    const std::vector<int64_t> clocks = Clocks(text);
    ASSERT_EQ(clocks.size(), 5u) << text;
    const int64_t origin = 1767258000;  // 2026-01-01T09:00:00Z
    // The launch runs a few seconds of frames first.
    EXPECT_GE(clocks[0], origin) << text;
    EXPECT_LT(clocks[0], origin + 60) << text;
    EXPECT_EQ(clocks[1] - clocks[0], 10) << text;
    EXPECT_EQ(clocks[2] - clocks[1], 86400) << text;
    EXPECT_GE(clocks[3] - clocks[2], 3 * 3600) << text;
    EXPECT_LT(clocks[3] - clocks[2], 3 * 3600 + 5) << text;
    EXPECT_EQ(clocks[4], clocks[3]) << text;
    EXPECT_NE(text.find("Away 10800 s\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Bad span \"0\": seconds or d/h/m/s such as 90, 90s, 3h or 1d6h, from 1 s to 400 d\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Bad clock command, use clock [+SPAN]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Bad span \"401d\": "), std::string::npos) << text;
    EXPECT_NE(text.find("Bad away command, use away SPAN\n"), std::string::npos) << text;
    // The face in the device's zone carries its offset.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(Clock 2026-01-01T09:00:\d\dZ local 2026-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d\n)")))
        << text;
}

// The frames that wait for a worker thread's answer do not move the game clock: with both
// workers busy for a while as a purchase completes, the profile's save after it comes at the
// same game time, and so does everything after it.
TEST_F(PlayClockTest, ASlowWorkerThreadTakesNoGameTime) {
    const std::string script = "buy tv_coins_small\nclock\nwait 1\nclock\nquit\n";
    // Both runs start from the same stored data: a first start's launch takes other game time
    // than a return's.
    Run("quit\n");
    const std::filesystem::path start = data.string() + "-start";
    std::filesystem::remove_all(start);
    std::filesystem::copy(data, start, std::filesystem::copy_options::recursive);
    const std::vector<int64_t> quick = Clocks(Run(script));
    std::filesystem::remove_all(data);
    std::filesystem::copy(start, data, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(start);
    const auto completed = AbstractStoreItem::OnComplete.Add([](AbstractStoreItem*, Quorvik::Engine::CostValue) {
        for (int32_t worker = 0; worker < 2 * Quorvik::Engine::Async::AsyncBackground::Workers; ++worker)
            Quorvik::Engine::Async::Background([] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    });
    const std::string text = Run(script);
    AbstractStoreItem::OnComplete.Remove(completed);
    ASSERT_EQ(quick.size(), 2u);
    EXPECT_NE(text.find("Purchase tv_coins_small: granted 500 Coins\n"), std::string::npos) << text;
    EXPECT_EQ(Clocks(text), quick) << text;
}

// However long the workers take, a script replays exactly: from the lobby at level 2, play's
// press and the level's arrival wait for the profile's load and save, and the ticket's game
// clock (field ...08), the analytics lines and their order come out the same with every
// background action slowed.
TEST_F(PlayClockTest, ASlowWorkerChangesNothingAScriptPrints) {
    Run("0 1\n2 1\npress ButtonNext\nquit\n");
    const std::filesystem::path start = data.string() + "-start";
    std::filesystem::remove_all(start);
    std::filesystem::copy(data, start, std::filesystem::copy_options::recursive);
    const std::string script = "support\nplay\nsupport\nanalytics\nquit\n";
    const std::string quick = Run(script, PlayClockStart, 0);
    std::filesystem::remove_all(data);
    std::filesystem::copy(start, data, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(start);
    struct Slowed {
        Slowed() {
            Quorvik::Engine::Async::SetWorkerHook([] { std::this_thread::sleep_for(std::chrono::milliseconds(40)); });
        }
        ~Slowed() { Quorvik::Engine::Async::SetWorkerHook(nullptr); }
    };
    std::string slow;
    {
        const Slowed slowed;
        slow = Run(script, PlayClockStart, 0);
    }
    const std::size_t ticket = quick.find("900000000000000008: 2026-01-01T09:00:");
    ASSERT_NE(ticket, std::string::npos) << quick;
    EXPECT_NE(quick.find("900000000000000008: 2026-01-01T09:00:", ticket + 1), std::string::npos) << quick;
    EXPECT_NE(quick.find("Play level 2\n"), std::string::npos) << quick;
    EXPECT_EQ(slow, quick);
}

// Without --clock the device clock is the system clock, and a stay away still moves it.
TEST_F(PlayClockTest, TheSystemClockFollowsAStayAway) {
    const std::string text = Run("clock\naway 1d\nclock\nquit\n", nullptr);
    const std::vector<int64_t> clocks = Clocks(text);
    ASSERT_EQ(clocks.size(), 2u) << text;
    EXPECT_GE(clocks[1] - clocks[0], 86400) << text;
    EXPECT_LT(clocks[1] - clocks[0], 86400 + 60) << text;
}

// A stay away reaches every pause and focus subscriber as a phone's would, and the game's next
// update sees the whole span as one delta.
TEST_F(PlayClockTest, AwayPausesEverySubscriberAndIsOneDelta) {
    std::vector<std::string> heard;
    std::vector<float> deltas;
    Vantor::EventHandle background, foreground, update;
    subscribe = [&] {
        Vantor::Application::pauseChanged.Add([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
        Vantor::Application::focusChanged.Add([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
    };
    using Quorvik::Engine::GameLauncher;
    background = GameLauncher::OnGameBackground().Add([&] { heard.push_back("background"); });
    foreground = GameLauncher::OnGameForeground().Add([&] { heard.push_back("foreground"); });
    update = GameLauncher::OnGameUpdate().Add([&] { deltas.push_back(Vantor::Time::unscaledDeltaTime()); });
    const std::string text = Run("away 90\nquit\n", "2026-01-01T09:00:00Z");
    GameLauncher::OnGameBackground().Remove(background);
    GameLauncher::OnGameForeground().Remove(foreground);
    GameLauncher::OnGameUpdate().Remove(update);
    EXPECT_NE(text.find("Away 90 s\n"), std::string::npos) << text;
    const std::vector<std::string> expected = {"blur", "background", "pause", "foreground", "resume", "focus"};
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + std::min(heard.size(), expected.size())),
              expected)
        << text;
    const auto long_ = std::count_if(deltas.begin(), deltas.end(), [](float d) { return d > 1.0f; });
    EXPECT_EQ(long_, 1) << text;
    EXPECT_GE(*std::max_element(deltas.begin(), deltas.end()), 90.0f);
}

// `record KEY` prints the save root's record as the save writes it.
TEST_F(PlayClockTest, RecordPrintsTheStoredFormOfAKey) {
    const std::string text = Run("record bank\nrecord nothing\nrecord\nquit\n");
    const std::size_t line = text.find("{\"");
    ASSERT_NE(line, std::string::npos) << text;
    const std::string bank = text.substr(line, text.find('\n', line) - line);
    EXPECT_NE(bank.find("\"valuesMoney\""), std::string::npos) << bank;
    EXPECT_NE(text.find("No record \"nothing\" in the save; its keys: uid, "), std::string::npos) << text;
    EXPECT_NE(text.find("Bad record command, use record KEY\n"), std::string::npos) << text;
    const std::string stored = Stored();
    EXPECT_NE(stored.find("\"bank\":" + bank), std::string::npos) << bank << "\n" << stored;
}

}  // namespace
}  // namespace Trevalo
