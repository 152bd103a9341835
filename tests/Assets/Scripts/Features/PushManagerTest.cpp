#include "Assets/Scripts/Features/PushManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileDaily.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileMonthlyMonth.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Features/ProfileWheel.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Score/ScoreBoardUser.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"
#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

namespace {

using namespace std::chrono_literals;
using Quorvik::Engine::DateGlobal;
using Quorvik::Engine::DateTime;
using Quorvik::Engine::PushAuthorization;
using Quorvik::Engine::PushIdentity;
using Quorvik::Engine::TimeSpan;

// The phone's back end as the schedule reaches it: what was scheduled, after which delay, and
// what was removed.
class RecordedPhone : public Quorvik::Engine::PushGlobal::IInterface {
public:
    struct Entry {
        std::string source;
        std::string title;
        TimeSpan delay;
    };
    PushAuthorization status = PushAuthorization::Allowed;
    std::vector<Entry> scheduled;
    std::vector<std::string> removed;

    PushAuthorization StatusAuthorization() override { return status; }
    Vantor::Routine RequestAuthorization() override { co_return; }
    Vantor::Routine ForceAuthorization() override { co_return; }
    void HandleNotification(Handler) override {}
    PushIdentity ScheduleNotification(const std::string& title, const std::string&, const std::string& source, TimeSpan interval,
                                      bool) override {
        scheduled.push_back({source, title, interval});
        return PushIdentity(source, std::to_string(scheduled.size()));
    }
    void RemoveNotification(const PushIdentity& identity) override { removed.push_back(identity.Source()); }
    void PurgeAll() override {}
};

// The game's reminder manager over a profile at level 10, on a UTC device whose clock the test
// sets; the monthly challenge opens at 60, the race at 8.
class PushManagerTest : public FlowTests::FlowFixture {
protected:
    PushManagerTest() {
        resources = "push/Resources";
        extraManagers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("PushManager", parent)->AddComponent<::PushManager>();
        };
    }
    void SetUp() override {
        DateGlobal::SetDeviceZone([](DateTime) { return TimeSpan::zero(); });
        At(18, 50);
        FlowFixture::SetUp();
        push = Quorvik::Engine::GameLauncher::Manager<::PushManager>();
        ASSERT_NE(push, nullptr);
        push->platform = &phone;
        Statistics()->LevelsProgression(10);
    }
    void TearDown() override {
        if (push) push->platform = nullptr;
        FlowFixture::TearDown();
        DateGlobal::SetDeviceClock(nullptr);
        DateGlobal::SetDeviceZone(nullptr);
    }
    // The device's UTC clock on 2026-01-01 at hh:mm.
    static void At(int32_t hour, int32_t minute) {
        using namespace std::chrono;
        const auto at = sys_days(year(2026) / January / 1) + hours(hour) + minutes(minute);
        DateGlobal::SetDeviceClock([at] { return DateGlobal::Clock::time_point(duration_cast<DateGlobal::Clock::duration>(at.time_since_epoch())); });
    }
    std::vector<std::string> Sources() const {
        std::vector<std::string> sources;
        for (const auto& entry : phone.scheduled) sources.push_back(entry.source);
        return sources;
    }
    const RecordedPhone::Entry* Find(const std::string& source) const {
        for (const auto& entry : phone.scheduled)
            if (entry.source == source) return &entry;
        return nullptr;
    }
    static bool Has(const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }

    RecordedPhone phone;
    ::PushManager* push = nullptr;
};

// The reminders follow the push times: 19:30 is today before it (hour and minute counted) and
// tomorrow once past; the away reminder is three days on at 10:00.
TEST_F(PushManagerTest, TheRemindersFollowTheirPushTimes) {
    struct Case {
        int32_t hour, minute;
        TimeSpan back;
    };
    for (const Case& c : {Case{18, 50, 40min}, Case{19, 10, 20min}, Case{19, 40, 23h + 50min}}) {
        phone.scheduled.clear();
        At(c.hour, c.minute);
        push->RescheduleAll();
        ASSERT_GE(phone.scheduled.size(), 2u);
        EXPECT_EQ(phone.scheduled[0].source, "id_return");
        EXPECT_EQ(phone.scheduled[0].delay, c.back) << c.hour << ":" << c.minute;
        EXPECT_EQ(phone.scheduled[1].source, "id_awayBack");
        const TimeSpan toTen = 24h * 3 + 10h - (std::chrono::hours(c.hour) + std::chrono::minutes(c.minute));
        EXPECT_EQ(phone.scheduled[1].delay, toTen);
    }
    // The titles are the language table's entries of the settings' keys.
    EXPECT_FALSE(phone.scheduled[0].title.empty());
}

// Not allowed: the earlier schedule stays and nothing new is added.
TEST_F(PushManagerTest, NothingChangesWhileNotificationsAreNotAllowed) {
    push->RescheduleAll();
    const std::size_t count = phone.scheduled.size();
    ASSERT_GE(count, 2u);
    phone.status = PushAuthorization::Denied;
    push->RescheduleAll();
    EXPECT_EQ(phone.scheduled.size(), count);
    EXPECT_TRUE(phone.removed.empty());
    phone.status = PushAuthorization::Allowed;
    push->RescheduleAll();
    EXPECT_EQ(phone.removed.size(), count);
}

// Of the store gifts still running the shortest wait is the one notification; with all of them
// reached there is none.
TEST_F(PushManagerTest, TheStoreGiftFollowsItsShortestRunningTimer) {
    ProfileStore* store = Root()->Segment<ProfileStore>();
    ASSERT_NE(store, nullptr);
    StoreSettings::StoreGift setup;
    setup.identifier = "steps";
    setup.rewards = {{1, MoneyType::Coins, 10, 60.0f}};
    const auto gift = [&](TimeSpan left) {
        return std::make_shared<ProfileStoreGift>(setup, 1, Quorvik::Engine::TimeTable::New(left));
    };
    store->ReplaceItems(std::vector<std::shared_ptr<ProfileStoreGift>>{gift(3h), gift(1h), gift(0s)});
    push->RescheduleAll();
    const auto sources = Sources();
    EXPECT_EQ(std::count(sources.begin(), sources.end(), "id_gift_store"), 1);
    ASSERT_NE(Find("id_gift_store"), nullptr);
    EXPECT_EQ(Find("id_gift_store")->delay, 1h);
    store->ReplaceItems(std::vector<std::shared_ptr<ProfileStoreGift>>{gift(0s)});
    phone.scheduled.clear();
    push->RescheduleAll();
    EXPECT_FALSE(Has(Sources(), "id_gift_store"));
}

// A feature that is not open schedules nothing; a claimable daily gift neither.
TEST_F(PushManagerTest, ClosedFeaturesAndReadyGiftsScheduleNothing) {
    Statistics()->LevelsProgression(1);
    push->RescheduleAll();
    for (const char* id : {"id_daily_quests", "id_monthly", "id_race"}) EXPECT_FALSE(Has(Sources(), id)) << id;
    EXPECT_FALSE(Has(Sources(), "id_dailyGift"));  // a new calendar's gift waits to be claimed
}

// A running race reminds of its end; once it can be claimed there is no reminder.
TEST_F(PushManagerTest, TheRaceRemindsOfItsEndUntilItCanBeClaimed) {
    using Quorvik::Engine::ScoreBoardUser;
    ProfileRace* race = Root()->Segment<ProfileRace>();
    ASSERT_NE(race, nullptr);
    const auto board = [&](TimeSpan passed) {
        auto active = Quorvik::Engine::TimeTable::New(30min);
        active.Append(passed);
        const std::string uid = Root()->UserId();
        return std::make_shared<Quorvik::Engine::ScoreTournament>(
            "race", TimeSpan::zero(), active, uid, Quorvik::Engine::ScoreBoard::UserList{ScoreBoardUser::New("race", TimeSpan::zero(), uid, "me", "", 0)},
            Quorvik::Engine::ScoreBoard::RewardList{}, true);
    };
    race->raceBoard = board(20min);
    push->RescheduleAll();
    ASSERT_NE(Find("id_race"), nullptr);
    EXPECT_EQ(Find("id_race")->delay, 10min);
    race->raceBoard = board(30min);
    ASSERT_TRUE(race->raceBoard->CanClaim());
    phone.scheduled.clear();
    push->RescheduleAll();
    EXPECT_EQ(Find("id_race"), nullptr);
}

// At a level where every feature is open each timed feature reminds while its timer runs: a
// claimable daily gift and a free spin give nothing, the day claimed and the spins used give
// their time left; a calendar month reminds of its end and an endless one does not; a running
// league board reminds of its end.
TEST_F(PushManagerTest, EveryOpenFeatureRemindsWhileItsTimerRuns) {
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    Statistics()->LevelsProgression(200);
    auto* daily = Root()->Segment<ProfileDaily>();
    auto* wheel = Root()->Segment<ProfileWheel>();
    auto* monthly = Root()->Segment<ProfileMonthly>();
    auto* league = Root()->Segment<ProfileLeaderboard>();
    ASSERT_TRUE(daily && wheel && monthly && league);
    ASSERT_TRUE(daily->IsDailyTimerReach());
    ASSERT_TRUE(wheel->AvailableFree());
    push->RescheduleAll();
    for (const char* id : {"id_dailyGift", "id_fortune_wheel", "id_monthly", "id_leaderboard"}) EXPECT_FALSE(Has(Sources(), id)) << id;

    daily->ClaimGiftDaily();
    while (wheel->UseFree() != 0) {
    }
    GameTests::Monthly::Import(GameTests::Monthly::SetupDefault, "MONTHS\n2026|12,30,Calendar,1,10\n");
    GameTests::Monthly::Levels(10);
    ASSERT_TRUE(monthly->TryCreateNewMonth());
    ProfileMonthlyMonth* month = nullptr;
    ASSERT_TRUE(monthly->ActiveMonth(month));
    league->leaderBoard = LeagueTests::Board(Root()->UserId(), {{Root()->UserId(), 0, 0}, {"b1", 10, 0}}, {}, seconds(300));
    phone.scheduled.clear();
    push->RescheduleAll();
    const auto delay = [this](const char* id) { return Find(id) ? duration_cast<seconds>(Find(id)->delay) : seconds(-1); };
    ASSERT_GT(daily->DailyTimeLeft(), TimeSpan::zero());
    EXPECT_EQ(delay("id_dailyGift"), duration_cast<seconds>(daily->DailyTimeLeft()));
    ASSERT_FALSE(wheel->AvailableFree());
    ASSERT_GT(wheel->TimeFree().Left(), TimeSpan::zero());
    EXPECT_EQ(delay("id_fortune_wheel"), duration_cast<seconds>(wheel->TimeFree().Left()));
    EXPECT_EQ(delay("id_monthly"), duration_cast<seconds>(month->TimeLeft()));
    EXPECT_EQ(delay("id_monthly"), seconds(30 * 86400));
    EXPECT_EQ(delay("id_leaderboard"), seconds(300));

    month->setup.challengeType = ChallengeType::Endless;
    phone.scheduled.clear();
    push->RescheduleAll();
    EXPECT_FALSE(Has(Sources(), "id_monthly"));
    EXPECT_TRUE(Has(Sources(), "id_dailyGift"));
}

}  // namespace
