/*
 * Checks how play time and hints on a level are summed and sent as level_stats events, with time
 * moved frame by frame. Events go in through the tracker, time through the player's frames, and
 * Firebase() hands back what was logged since its last call, so a bare call just drops events a
 * test does not check. Two times run side by side: that of the whole level, and that of the slice
 * since the last trip to the background. Both are also kept in Prefs, from which the next start
 * reports a run that was killed.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "tests/QX/Analytics/AnalyticsRig.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace QX::Analytics;

namespace {

class LevelStatsTest : public AnalyticsRig {
protected:
    static std::string Stats(int seconds, int hints) {
        return "LogEvent level_stats level_id=7 position=1 placement=map time_spent=" + std::to_string(seconds) +
               " hints_used=" + std::to_string(hints);
    }
    // Puts the player on level 7 and drops the events this logs, so that later exact lists hold
    // only what the test itself caused.
    void Enter() {
        tracker->LevelStartEvent(std::string("7"), std::string("1"), std::string("map"), std::nullopt).Track();
        Firebase();
    }
    // A trip to the background of `seconds` of real time.
    void Away(double seconds) {
        Vantor::Player::Pause(true);
        Vantor::Player::virtualClock()->Advance(seconds);
        Vantor::Player::Pause(false);
    }
};

TEST_F(LevelStatsTest, BackgroundTripsSendTheSliceAndDoNotCountTheirTime) {
    Build();
    Enter();
    Seconds(2);
    Away(50);
    EXPECT_THAT(Firebase(), ElementsAre(Stats(2, 0)));
    Vantor::Player::Step(1);  // the frame after the return adds nothing
    EXPECT_EQ(stats->LevelTimeInSeconds(), 2);
    Seconds(3);
    tracker->HintUseEvent(std::string("7"), std::string("magnet")).Track();
    Firebase();
    Away(10);
    EXPECT_THAT(Firebase(), ElementsAre(Stats(3, 1)));
    Vantor::Player::Step(1);
    Seconds(1);
    // The exit's statistics slice is the time since the trip; the exit event covers the level.
    tracker->LevelExitEvent(std::string("7"), std::string("1"), std::string("map")).Track();
    // The exit's 6 s are 2 + 3 + 1 s of play; the 60 s away are in neither event. The last trip
    // sent and reset the slice, so it holds 1 s and no hint, while the level still has its one
    // hint.
    EXPECT_THAT(Firebase(), ElementsAre(Stats(1, 0), "LogEvent level_exit level_id=7 position=1 placement=map "
                                                     "time_spent=6 hints_used=1"));
    Away(5);  // off the level: nothing
    EXPECT_THAT(Firebase(), IsEmpty());
}

TEST_F(LevelStatsTest, RestartSendsAndKeepsTheSliceAndReenteringResetsSilently) {
    Build();
    Enter();
    Seconds(2);
    statsTracker->OnLevelRestart();
    EXPECT_THAT(Firebase(), ElementsAre(Stats(2, 0)));
    Seconds(1);
    statsTracker->OnLevelRestart();
    // 3 is 2 + 1: a restart sends the slice without resetting it, unlike a trip to the background.
    EXPECT_THAT(Firebase(), ElementsAre(Stats(3, 0)));
    Enter();  // on a level already: counters restart, no statistics event
    EXPECT_EQ(stats->LevelTimeInSeconds(), 0);
    EXPECT_EQ(stats->LevelStatsTimeInSeconds(), 0);
    statsTracker->OnLevelPause();
    // Frames still run between pause and resume, but their time is not counted.
    Seconds(2);
    EXPECT_EQ(stats->LevelTimeInSeconds(), 0);
    statsTracker->OnLevelResume();
    Seconds(1);
    EXPECT_EQ(stats->LevelTimeInSeconds(), 1);
}

TEST_F(LevelStatsTest, SecondsAreTruncated) {
    Vantor::Player::virtualClock()->SetFrameSeconds(0.1);
    Build();
    Enter();
    // 599 frames of 0.1 s make 59.9 s, sent as 59; rounding would give 60.
    Vantor::Player::Step(599);
    statsTracker->OnLevelRestart();
    EXPECT_THAT(Firebase(), ElementsAre(Stats(59, 0)));
}

TEST_F(LevelStatsTest, TimesAreSavedOncePerPeriodNotPerFrame) {
    Build();
    Enter();
    int saves = 0;
    float last = Vantor::Prefs::GetFloat(LevelStats::KeyLevelTime);
    for (int frame = 0; frame < 40; ++frame) {  // ten seconds
        Vantor::Player::Step(1);
        const float now = Vantor::Prefs::GetFloat(LevelStats::KeyLevelTime);
        // A save shows as a change of the stored value. Frames last 0.25 s here, so saving on
        // every frame would count about 40.
        if (now != last) ++saves;
        last = now;
    }
    EXPECT_EQ(saves, 10);
}

TEST_F(LevelStatsTest, AKilledRunReportsItsLastSavedSliceOnceAtTheNextStart) {
    Build();
    Enter();
    // A save comes before its frame's time is added: the last one, at 3 s, holds 2.75 s.
    Seconds(3);
    // Comes after the last timed save, and no frame follows; the report below still has the hint,
    // so its count is stored without waiting for the next save.
    tracker->HintUseEvent(std::string("7"), std::string("magnet")).Track();
    Firebase();
    Vantor::Prefs::Close();
    Vantor::Player::Reset();
    Vantor::Prefs::Open(file);

    Build();
    EXPECT_THAT(Firebase(), ElementsAre(Stats(2, 1)));
    EXPECT_FALSE(Vantor::Prefs::HasKey(LevelStats::KeyIsOnLevel));
    EXPECT_EQ(stats->CachedLevelId(), std::nullopt);
    Vantor::Player::Reset();
    Build();
    EXPECT_THAT(Firebase(), IsEmpty());
}

TEST_F(LevelStatsTest, StoredValuesThatDoNotReadCountAsZero) {
    struct Case {
        const char* name;
        std::function<void()> store;
    };
    const Case cases[] = {
        {"negative", [] {
             Vantor::Prefs::SetFloat(LevelStats::KeyStatsLevelTime, -4.0f);
             Vantor::Prefs::SetInt(LevelStats::KeyStatsHintUsed, -3);
         }},
        {"not finite", [] {
             Vantor::Prefs::SetFloat(LevelStats::KeyStatsLevelTime, std::numeric_limits<float>::quiet_NaN());
             Vantor::Prefs::SetInt(LevelStats::KeyStatsHintUsed, 0);
         }},
        {"other kind", [] {
             Vantor::Prefs::SetString(LevelStats::KeyStatsLevelTime, "12");
             Vantor::Prefs::SetString(LevelStats::KeyStatsHintUsed, "many");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vantor::Player::Reset();
        Vantor::Prefs::DeleteAll();
        // This mark alone makes the next start send a report; with no stored id, position or
        // placement those fields stay blank. Starting removes the mark, so each case sets it
        // again.
        Vantor::Prefs::SetInt(LevelStats::KeyIsOnLevel, 1);
        c.store();
        Build();
        EXPECT_THAT(Firebase(), ElementsAre("LogEvent level_stats level_id= position= placement= time_spent=0 hints_used=0"));
    }
    Vantor::Player::Reset();
    Vantor::Prefs::SetInt(LevelStats::KeyIsOnLevel, 1);
    // Far beyond the range of int, where a plain C++ cast is undefined; the report holds the
    // largest int instead.
    Vantor::Prefs::SetFloat(LevelStats::KeyStatsLevelTime, 1e20f);
    Build();
    EXPECT_THAT(Firebase(), ElementsAre("LogEvent level_stats level_id= position= placement= time_spent=2147483647 hints_used=0"));
}

}  // namespace
