/*
 * Runs one season: a track of goals the player fills with progress, and an optional score board
 * against bots beside it. The goals come from the setup row with their claims matched from the
 * save; UpdateProgress moves the track and passes the same points to the board, and Update lets
 * time and the bots work on the board. The calendar decides whether the season is on, while board
 * entries are stamped with the user's session time. Open, Load and Update store the user that the
 * board needs, so one of them has to come before points can reach it. A finished board stays open
 * until CloseBoard claims it.
 */
#include "Assets/Scripts/Features/ProfileSeason.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Values/MoneyValueExtension.h"

using namespace Quorvik::Engine;

namespace {

constexpr const char* Sender = "ProfileSeason";

void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Sender, text);
}

template <typename T>
T* Section(const ProfileUser<void>* user) {
    T* section = nullptr;
    if (user) user->TrySegment(section);
    return section;
}

int32_t LevelsCount(const ProfileUser<void>* user) {
    const auto* statistics = Section<ProfileStatistics>(user);
    return statistics ? statistics->LevelsCount() : 0;
}



}  // namespace

std::vector<ProfileSeasonGoal> ProfileSeasonGoal::New(const std::vector<SeasonsSettings::ProgressWaypoint>& waypoints,
                                                      const DataList<DataSeasonEventGoal>* saved) {
    std::vector<ProfileSeasonGoal> goals;
    for (const auto& waypoint : waypoints) {
        ProfileSeasonGoal goal;
        goal.number = waypoint.number;
        goal.target = waypoint.progressPoints;
        const auto& row = waypoint.setup;
        // A row without a money type or with a zero value leaves the goal's money at its default,
        // so a goal may carry just the vehicle or nothing.
        if (row.rewardType != MoneyType::None && row.rewardValue != 0)
            goal.money = MoneyValueExtension::ExtToCostNew(MoneyValueExtension::ExtToMoney(row.rewardType, row.rewardValue));
        goal.vehicle = row.vehicleReward;
        // Taken once the goal is filled, since saved claims are matched by this identifier and not
        // by their place in the list. Saved entries that match no waypoint are dropped, and of
        // several that match, one claimed is enough.
        const std::string id = goal.Identifier();
        if (saved != nullptr)
            for (const auto& entry : *saved)
                if (entry && entry->identifier == id && entry->claimed) goal.claimed = true;
        goals.push_back(goal);
    }
    return goals;
}

ProfileSeason::ProfileSeason() : leaderboard(std::make_shared<ScoreTournament>(ScoreBoard::Default)) {}

ProfileSeason::ProfileSeason(std::shared_ptr<const SeasonsSettings::Setup> row, const DataSeasonEvent* saved)
    : setup(std::move(row)) {
    // Tests the member because `row` has been moved from. Without a setup the identifier and goals
    // stay empty, while the board and counters below are still read from the save.
    if (setup) {
        identifier = setup->Identifier();
        goals = ProfileSeasonGoal::New(setup->Goals(), saved ? &saved->goals : nullptr);
    }
    leaderboard = saved && saved->board ? std::make_shared<ScoreTournament>(saved->board)
                                        : std::make_shared<ScoreTournament>(ScoreBoard::Default);
    if (saved) {
        open = saved->open;
        progress = saved->progress;
        leaderboardProgress = saved->leaderboardProgress;
    }
}

std::shared_ptr<DataSeasonEvent> ProfileSeason::ToData() const {
    DataList<DataSeasonEventGoal> list;
    for (const ProfileSeasonGoal& goal : goals) {
        // Goals under one number share one claim.
        bool claimed = false;
        // With two goals under number 3 and one of them claimed, both are written as claimed.
        for (const ProfileSeasonGoal& other : goals)
            if (other.number == goal.number && other.claimed) claimed = true;
        list.push_back(std::make_shared<DataSeasonEventGoal>(goal.Identifier(), claimed));
    }
    return std::make_shared<DataSeasonEvent>(identifier, open, progress, leaderboardProgress, std::move(list),
                                             leaderboard ? leaderboard->ToData() : ScoreBoard(ScoreBoard::Default).ToData());
}

// The end moment is already outside, so at that instant IsPass takes over and the two are not true
// together.
bool ProfileSeason::IsAvailable() const {
    if (!setup) return false;
    const DateTime now = DateGlobal::Now();
    return setup->LocalDateBegin() <= now && now < setup->LocalDateEnd();
}

// False before the season begins as well as during it, and without a setup.
bool ProfileSeason::IsPass() const { return setup && !IsAvailable() && DateGlobal::Now() >= setup->LocalDateEnd(); }

// Not held at zero: after the end the value is negative.
TimeSpan ProfileSeason::TimeLeft() const { return setup ? setup->LocalDateEnd() - DateGlobal::Now() : TimeSpan::zero(); }

std::pair<int32_t, int32_t> ProfileSeason::AmountVehicle() const { return setup ? setup->AmountVehicles() : std::pair{0, 0}; }

VehicleType ProfileSeason::TypeVehicle() const { return setup ? setup->VehicleType() : VehicleType::YellowSedan; }

bool ProfileSeason::IsLeaderboardOpen() const { return leaderboard && leaderboard->IsValid() && leaderboard->IsOpen(); }

// The validity test tells a board that was claimed from the default one, which stands for no
// board.
bool ProfileSeason::IsBoardClaimed() const { return leaderboard && leaderboard->IsValid() && !leaderboard->IsOpen(); }

// Narrower than IsLeaderboardOpen, which also holds for a board that has ended and waits for its
// claim.
bool ProfileSeason::BoardRuns() const {
    TimeTable table;
    return IsLeaderboardOpen() && leaderboard->IsActive(table);
}

TimeSpan ProfileSeason::SessionTime() const { return user ? user->TimeSessions() : TimeSpan::zero(); }

// A null profile keeps the user stored earlier. The season opens even when OpenBoard refuses, as
// it does without a leaderboard in the setup. A second call would replace a running board and its
// scores.
void ProfileSeason::Open(ProfileUser<void>* profile) {
    if (profile) user = profile;
    open = true;
    OnOpen.Raise(this);
    OpenBoard(user);
}

// The board is ended here only if the season has passed or is won; otherwise it goes on running
// after the close.
void ProfileSeason::Close() {
    CheckBoardFinish();
    open = false;
    OnClose.Raise(this);
}

void ProfileSeason::Load(ProfileUser<void>* profile) {
    if (profile) user = profile;
    // Only a missing board is built: one claimed or ended keeps its result.
    if (open && IsAvailable() && !IsWin() && !(leaderboard && leaderboard->IsValid())) OpenBoard(user);
}

bool ProfileSeason::OpenBoard(ProfileUser<void>* profile) {
    if (!setup || !setup->HasLeaderboard() || profile == nullptr) return false;
    lastShuffle = profile->TimeSessions();
    // Wins from before the board opened earn the bots nothing; UpdateBoard rewards a rise above
    // this count.
    leaderboardProgress = LevelsCount(profile);
    const auto* player = Section<ProfilePlayer>(profile);
    ScoreBoard::UserList users;
    users.push_back(ScoreBoardUser::New(SeasonsSettings::BoardType, lastShuffle, profile->UserId(),
                                        player ? player->PlayerName() : LocalisationSettings::LeaderboardUser(), "", 0));
    BotsDraw draw(Sender);
    for (int32_t i = 1; i < setup->LeaderboardMembers(); ++i) {
        // The name is drawn in its own statement because C++ leaves the order of call arguments
        // open, and name and avatar come from the same draw.
        std::string name = draw.Name();
        users.push_back(ScoreBoardUser::New(SeasonsSettings::BoardType, lastShuffle, std::to_string(i), std::move(name), draw.Avatar(), 0));
    }
    ScoreBoard::RewardList rewards;
    for (const auto& row : SeasonsSettings::LeaderboardRewards()) rewards.push_back(ScoreBoardReward::New(row.place, row.Value()));
    // The whole season's length, not what is left of it. In a season of 14 days, a board opened
    // after 5 would run to day 19; CheckBoardFinish cuts it off when the season passes.
    const TimeSpan period = setup->LocalDateEnd() - setup->LocalDateBegin();
    leaderboard = std::make_shared<ScoreTournament>(SeasonsSettings::BoardType, lastShuffle, TimeTable::New(period), profile->UserId(),
                                                    std::move(users), std::move(rewards), true);
    return true;
}

void ProfileSeason::Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta) {
    if (profile) user = profile;
    UpdateBoard(user, date, delta);
}

// The steps depend on their order: the board's time, entries ahead of the clock, level rewards,
// timed gains, then the finish. The board may run out in the first step, and the bots still get
// the others in that update.
void ProfileSeason::UpdateBoard(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta) {
    if (!BoardRuns()) return;
    // A clock set back advances nothing and gains nothing; times past it are still set back.
    const bool back = delta < TimeSpan::zero();
    if (!back) leaderboard->UpdateBoard(date, delta);
    const int32_t levels = LevelsCount(profile);
    const TimeSpan now = SessionTime();
    const std::string& player = leaderboard->Player();
    // A clock that went back (a restored save) leaves no entry ahead of it.
    if (lastShuffle > now) {
        Warn("Check logic, the last shuffle is past the session time: set back to it");
        lastShuffle = now;
    }
    const int64_t seconds = DateUtils::ExtRoundSeconds(now);
    bool warned = false;
    // Covers the player's entry too. A gain of 0 leaves the score and stamps the entry with now,
    // whereas nullopt would leave its time ahead of the clock.
    leaderboard->UpdateScores(now, [&](const ScoreBoardUser& entry) -> std::optional<int64_t> {
        if (entry.Timestamp() <= seconds) return std::nullopt;
        if (!warned) Warn("Check logic, a season board entry's time is past the session time: set back to it");
        warned = true;
        return 0;
    });
    // Leaves before the bots' gains and the finish check, but listeners still hear of the update.
    if (back) return OnLeaderboardTimeUpdate.Raise(this);
    if (leaderboardProgress < levels) {
        // Once per tick, however many levels were won since the last.
        leaderboard->UpdateScores(now, [&](const ScoreBoardUser& entry) -> std::optional<int64_t> {
            const BotsSettings::Bot* bot = nullptr;
            // A reward here also stamps the bot with now, so the timed step below passes it over
            // in this update and its wait starts again.
            if (entry.Uid() == player || !BotsSettings::TryBot(entry.Uid(), bot)) return std::nullopt;
            return static_cast<int64_t>(bot->seasonLevelReward);
        });
        leaderboardProgress = levels;
    }
    // Lets the timed gains run at most once per counted minute of session time, however often
    // Update is called.
    if (DateUtils::ExtRoundMinutes(now) > DateUtils::ExtRoundMinutes(lastShuffle)) {
        const int64_t millis = DateUtils::ExtRoundMilliseconds(now);
        bool gained = false;
        leaderboard->UpdateScores(now, [&](const ScoreBoardUser& entry) -> std::optional<int64_t> {
            const BotsSettings::Bot* bot = nullptr;
            if (entry.Uid() == player || entry.Timestamp() >= seconds || !BotsSettings::TryBot(entry.Uid(), bot)) return std::nullopt;
            // A bot without a positive update time has no timed gains; zero would also divide by
            // zero below.
            if (bot->seasonUpdateTime <= 0) return std::nullopt;
            // Timestamps are in seconds, the clock here in milliseconds. With an entry stamped at
            // 600 s, now at 1,320,000 ms and an update time of 5 minutes, 720,000 / 300,000 gives
            // 2 full steps. The entry is then stamped with now, so the odd 2 minutes are not
            // carried over.
            const int64_t steps = (millis - entry.Timestamp() * 1000) / (static_cast<int64_t>(bot->seasonUpdateTime) * 60000);
            if (steps < 1) return std::nullopt;
            gained = true;
            return BotsSettings::Gains(steps, bot->seasonUpdateReward);
        });
        // Moves on even when no bot gained, or the check would run again in each update of the
        // same minute.
        lastShuffle = now;
        if (gained) OnLeaderboardUpdate.Raise(this);
    }
    // Before the event, so its listeners already see a board that ended in this update.
    CheckBoardFinish(now);
    OnLeaderboardTimeUpdate.Raise(this);
}

bool ProfileSeason::UpdateProgress(int32_t value) {
    if (!open || !IsAvailable() || IsWin()) return false;
    // The sum is made in 64 bits so it cannot overflow, and the upper bound is kept at 0 or more
    // because clamp needs its limits in order. At 95 of 100, a value of 10 gives 100.
    progress = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(progress) + value, 0, std::max(0, Target())));
    // The board gets the full value, not the clamped step: 10 points in the example above, though
    // progress rose by 5.
    UpdateBoardScore(value);
    OnUpdateProgress.Raise(this);
    ::NotificationsManager::UpdateNotification(Badge);
    return true;
}

void ProfileSeason::UpdateBoardScore(int64_t value) {
    if (user == nullptr || !BoardRuns()) return;
    const TimeSpan now = SessionTime();
    // Scored before the finish check, so the points of the step that wins the season still count
    // on the board.
    leaderboard->UpdateScore(leaderboard->Player(), now, value);
    CheckBoardFinish(now);
}

void ProfileSeason::CheckBoardFinish() { CheckBoardFinish(SessionTime()); }

// Does nothing to a board that has already ended. A running one is ended by spending TimeActive()
// on its clock, after which its result can be claimed.
void ProfileSeason::CheckBoardFinish(TimeSpan time) {
    if ((IsPass() || IsWin()) && BoardRuns()) leaderboard->UpdateBoard(time, leaderboard->TimeActive());
}

bool ProfileSeason::CloseBoard(CostValue& reward) {
    reward = CostValue();
    // The board has to be over first; a running one is refused and the reward stays empty.
    if (!leaderboard || !leaderboard->IsValid() || !leaderboard->CanClaim()) return false;
    return leaderboard->ClaimReward(leaderboard->Player(), reward);
}

bool ProfileSeason::PlayerLeader(ScoreBoard::Leader& leader) const {
    leader = {0, nullptr, nullptr};
    return leaderboard && leaderboard->IsValid() && leaderboard->User(leaderboard->Player(), leader);
}

// The pair of targets around a value, which relies on the goals being in rising order. With
// targets 10, 25 and 50, a value of 30 gives 25 to 50, while 25 gives 10 to 25: a value right on a
// target belongs to the range it completes. Above 50 the result is 0 to 0. The empty test also
// keeps size() - 1 from wrapping around.
std::pair<int32_t, int32_t> ProfileSeason::RangeFromProgress(int32_t value) const {
    if (value < 0 || goals.empty() || value > goals.back().target) return {0, 0};
    for (std::size_t a = goals.size() - 1; a >= 1; --a)
        if (goals[a - 1].target < value) return {goals[a - 1].target, goals[a].target};
    return {0, goals.front().target};
}

// The pointer leads into `goals`, so it holds only as long as that vector is not rebuilt. Of goals
// with equal targets the first is found.
bool ProfileSeason::GoalByTarget(int32_t target, ProfileSeasonGoal*& goal) {
    goal = nullptr;
    for (ProfileSeasonGoal& at : goals)
        if (at.target == target) {
            goal = &at;
            return true;
        }
    return false;
}

bool ProfileSeason::GoalNextGoal(ProfileSeasonGoal*& goal) { return GoalByTarget(RangeFromProgress(progress).second, goal); }

// True up to the goal the progress is now heading for, and for every goal when no next one is
// found. The cast is there because GoalNextGoal hands out a writable pointer; it changes nothing
// itself.
bool ProfileSeason::IsGoalAvailable(const ProfileSeasonGoal& goal) const {
    ProfileSeasonGoal* next = nullptr;
    return !const_cast<ProfileSeason*>(this)->GoalNextGoal(next) || next->number >= goal.number;
}

CapacityInteger ProfileSeason::GoalsProgress() const {
    // With targets 10, 25 and 50, a progress of 25 counts 2 of 3.
    const auto reached = std::count_if(goals.begin(), goals.end(), [&](const auto& goal) { return goal.target <= progress; });
    return CapacityInteger::New(static_cast<int32_t>(reached), static_cast<int32_t>(goals.size()));
}

bool ProfileSeason::HasAvailableRewards() const {
    return std::any_of(goals.begin(), goals.end(), [&](const auto& goal) { return goal.target <= progress && !goal.claimed; });
}

bool ProfileSeason::CanClaimGoalReward(const ProfileSeasonGoal& goal) const {
    return open && IsGoalAvailable(goal) && !goal.claimed && progress >= goal.target;
}

CostValue ProfileSeason::AvailableMoneyRewards() const {
    CostValue sum;
    for (const ProfileSeasonGoal& goal : goals)
        if (CanClaimGoalReward(goal)) sum = sum + goal.RewardMoney();
    return sum;
}

// Goals only say whether they carry the vehicle; which one it is belongs to the season. On false,
// `type` is left at the zero value and means nothing.
bool ProfileSeason::AvailableVehicleReward(VehicleType& type) const {
    type = static_cast<VehicleType>(0);
    for (const ProfileSeasonGoal& goal : goals)
        if (goal.vehicle && CanClaimGoalReward(goal)) {
            type = TypeVehicle();
            return true;
        }
    return false;
}

bool ProfileSeason::IsVehicleRewardClaimed(VehicleType type) const {
    return TypeVehicle() == type &&
           std::any_of(goals.begin(), goals.end(), [](const auto& goal) { return goal.claimed && goal.vehicle; });
}

// Takes a goal out of `goals`: claiming a copy would leave the saved one unclaimed. The flag is
// set before the event, so a listener that tries to claim the goal again is refused. Nothing is
// paid here; that is left to the caller or the listeners.
bool ProfileSeason::ClaimGoalReward(ProfileSeasonGoal& goal) {
    if (!CanClaimGoalReward(goal)) return false;
    goal.claimed = true;
    OnGoalClaim.Raise(this, &goal);
    ::NotificationsManager::UpdateNotification(Badge);
    return true;
}

void ProfileSeason::DebugClearSeason() {
    progress = 0;
    // Adds nothing; it is called for its event and badge, which follow only while the season is
    // open, within its dates and not won.
    UpdateProgress(0);
    for (ProfileSeasonGoal& goal : goals) goal.claimed = false;
}
