/*
 * Carries the player's race from the save through to the claim on one timed score board. BeginRace
 * seats the player and the bots, Update spends the board's time and moves the bots, UpdateScore
 * adds points from outside, and RewardClaim closes the board so that another race can begin. In
 * between, a race that has ended stays open until it is claimed. The board's time runs on the
 * deltas given to Update, while entry times and lastShuffle are readings of the user's session
 * clock, so they have to be pulled back when that clock turns out to be behind them.
 */
#include "Assets/Scripts/Features/ProfileRace.h"

#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Features/RaceSettings.h"
#include "Assets/Scripts/Features/Kinds/TaskType.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/Profile/TaskProgress.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

using namespace Quorvik::Engine;

namespace {

constexpr const char* Sender = "ProfileRace";

void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Sender, text);
}

// The product, held at the int64 limit of the right sign when it does not fit: the largest value
// times 2 stays the largest, times -2 it becomes the smallest. A plain signed overflow would be
// undefined.
int64_t Multiply(int64_t a, int64_t b) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

// Null without a user or when TrySegment sets nothing, so callers need a fallback of their own.
template <typename T>
T* Section(const ProfileUser<void>* user) {
    T* section = nullptr;
    if (user) user->TrySegment(section);
    return section;
}

void Refresh(std::initializer_list<const char*> badges) {
    for (const char* badge : badges) ::NotificationsManager::UpdateNotification(badge);
}

}  // namespace

std::shared_ptr<ProfileRace> ProfileRace::New(StackLog&, const std::shared_ptr<DataRace>& data, const std::string& version) {
    auto section = std::make_shared<ProfileRace>();
    // Missing or invalid data still gives a section with a board, so a first start and a broken
    // save take the same path.
    if (!data || !data->IsValid()) {
        section->raceBoard = std::make_shared<ScoreTournament>(ScoreBoard::Default);
        return section;
    }
    // A save from before the first race had its own tables has played it, but only once this
    // app is one that has them: a save of an older build keeps its flag.
    const auto saved = StringExtension::ExtToVersion(version);
    const auto running = StringExtension::ExtToVersion(App::Info().Version());
    // An empty version leaves the first race unplayed whatever the flag says. When either version
    // cannot be read, the saved flag decides.
    if (version.empty()) section->isFirstRacePlayed = false;
    else if (saved && running && *saved < MigrateVersion() && *running >= MigrateVersion()) section->isFirstRacePlayed = true;
    else section->isFirstRacePlayed = data->isFirstRacePlayed;
    section->raceBoard = data->board ? std::make_shared<ScoreTournament>(data->board)
                                     : std::make_shared<ScoreTournament>(ScoreBoard::Default);
    section->lastShuffle = data->lastShuffle;
    section->progressLevel = data->progressLevel;
    return section;
}

std::shared_ptr<DataRace> ProfileRace::ToData() const {
    const auto board = raceBoard ? raceBoard->ToData() : ScoreBoard(ScoreBoard::Default).ToData();
    return std::make_shared<DataRace>(lastShuffle, board.get(), progressLevel, isFirstRacePlayed);
}

std::string ProfileRace::PlayerUid() const { return User() ? User()->UserId() : std::string(); }

TimeSpan ProfileRace::SessionTime() const { return User() ? User()->TimeSessions() : TimeSpan::zero(); }

// A race that has ended but is not claimed is still open, so it blocks the next one until
// RewardClaim.
bool ProfileRace::CanBegin() const { return User() != nullptr && raceBoard && !raceBoard->IsOpen(); }

bool ProfileRace::BeginRace() {
    if (!CanBegin()) return false;
    auto* statistics = Section<ProfileStatistics>(User());
    // This ends the free entry: ValueCost gives None while RacesJoined is 0, so the price has to
    // be read before the race begins.
    if (statistics) statistics->RacesJoined(ProfileStatistics::Add(statistics->RacesJoined(), 1));
    // The baseline for the bots' pause: Update holds them once LevelsCount rises above it, so wins
    // from before the race hold nobody.
    progressLevel = statistics ? statistics->LevelsCount() : 0;
    lastShuffle = SessionTime();
    usersTimesProgress.clear();
    const std::string type = RaceSettings::BoardType;
    const auto* player = Section<ProfilePlayer>(User());
    ScoreBoard::UserList users;
    users.push_back(ScoreBoardUser::New(type, lastShuffle, PlayerUid(),
                                        player ? player->PlayerName() : LocalisationSettings::LeaderboardUser(), "", 0));
    BotsDraw draw(Sender);
    // The player has the first seat, so with five members the bots get the uids "1" to "4".
    // BotsSettings::TryBot and the time shifts look a bot up by that uid.
    for (int32_t i = 1; i < RaceSettings::MemberAmount(); ++i)
        users.push_back(ScoreBoardUser::New(type, lastShuffle, std::to_string(i), draw.Name(), "", 0));
    ScoreBoard::RewardList rewards;
    for (const auto& row : RaceSettings::RaceRewards()) rewards.push_back(ScoreBoardReward::New(row.place, row.Value()));
    raceBoard = std::make_shared<ScoreTournament>(type, lastShuffle, TimeTable::New(RaceSettings::RaceTime()), PlayerUid(),
                                                  std::move(users), std::move(rewards), true);
    OnBoardTimeBegin.Raise(this);
    TaskProgress::Update(TaskType::EnterRace, 1);
    Refresh({Badge, "tasks", "context_tasks"});
    return true;
}

bool ProfileRace::IsOpen() const { return raceBoard && raceBoard->IsOpen(); }

bool ProfileRace::IsActive() const {
    TimeTable table;
    return raceBoard && raceBoard->IsActive(table);
}

bool ProfileRace::IsRewardAAvailable() const { return raceBoard && raceBoard->CanClaim(); }

bool ProfileRace::NewRaceAvailable() const { return raceBoard && !raceBoard->IsOpen(); }

TimeSpan ProfileRace::TimeLeft() const {
    TimeTable table;
    return raceBoard && raceBoard->IsActive(table) ? table.Left() : TimeSpan::zero();
}

// Without statistics the race is not taken for the first one, and the normal price applies.
CostValue ProfileRace::ValueCost() const {
    const auto* statistics = Section<ProfileStatistics>(User());
    if (statistics && statistics->RacesJoined() == 0) return CostValue::None;
    return RaceSettings::RaceCost();
}

bool ProfileRace::AvailableBoard(const std::string&, const std::string&) const {
    int32_t level = 0;
    const auto* statistics = Section<ProfileStatistics>(User());
    return statistics != nullptr && ProgressSettings::LevelFeature(FeatureType::RaceChallenge, level) &&
           statistics->LevelsProgression() >= level;
}

std::shared_ptr<ScoreTournament> ProfileRace::RaceBoard(const std::string&, const std::string&) const { return raceBoard; }

int32_t ProfileRace::PlayerPlace() const {
    ScoreBoard::Leader leader;
    return raceBoard && raceBoard->User(PlayerUid(), leader) ? std::get<0>(leader) : 0;
}

// Points count only while the race runs. The goal is checked at once, so a winning point ends the
// race without waiting for the next Update.
void ProfileRace::UpdateScore(const std::string& uid, TimeSpan time, int64_t delta) {
    if (!IsActive()) return;
    raceBoard->UpdateScore(uid, time, delta);
    CheckRaceFinish(time);
}

bool ProfileRace::RewardClaim(const std::string& uid, CostValue& reward) {
    reward = CostValue();
    if (!raceBoard || !raceBoard->ClaimReward(uid, reward)) {
        reward = CostValue();
        return false;
    }
    // Update refills the shifts only when the map is empty, so clearing it here keeps this race's
    // values out of the next one.
    usersTimesProgress.clear();
    isFirstRacePlayed = true;
    ::NotificationsManager::UpdateNotification(Badge);
    OnBoardClose.Raise(this);
    return true;
}

// Both callers have seen the race active before they get here, which keeps the end event to the
// moment it stops, by goal or by time.
void ProfileRace::CheckRaceFinish(TimeSpan time) {
    if (IsActive()) {
        const int32_t goal = RaceSettings::RaceGoal();
        for (const auto& user : raceBoard->Users()) {
            if (user->Score() < goal) continue;
            // Reaching the goal runs the board's clock out by TimeActive(), so the check below
            // treats it like a race that ran out of time. One user at the goal is enough.
            raceBoard->UpdateBoard(time, raceBoard->TimeActive());
            break;
        }
    }
    if (IsActive()) return;
    ::NotificationsManager::UpdateNotification(Badge);
    OnBoardTimeEnd.Raise(this);
}

TimeSpan ProfileRace::UserMinProgressTime(const std::string& uid) const {
    const auto found = usersTimesProgress.find(uid);
    if (found != usersTimesProgress.end()) return found->second;
    // Update fills the map before the bots move, so the minute below only stands in for a bot that
    // has no entry.
    Warn("Can't find user time shift, check logic");
    return std::chrono::minutes(1);
}

// Expects a board; Update has checked it. With the clock at 30 minutes and a hold of 2, a bot at
// 31 is still in its pause and stays, while one at 35 is set back to 30. The uids are gathered
// first, so the walk over the users is over before UpdateScore changes the board.
void ProfileRace::RewindTimes(TimeSpan now) {
    if (lastShuffle > now) {
        Warn("Check logic, the last shuffle is past the session time: set back to it");
        lastShuffle = now;
    }
    const std::string& player = raceBoard->Player();
    std::vector<std::string> late;
    for (const auto& user : raceBoard->Users())
        if (user->Uid() != player && user->Time() > now && user->Time() > now + RaceSettings::TimeAddProgressUser(user->Uid()))
            late.push_back(user->Uid());
    // A level pause reaches at most its own hold past the clock; anything later came from a
    // clock that went back.
    for (const std::string& uid : late) {
        Warn("Check logic, a bot's time is past the session time: set back to it");
        raceBoard->UpdateScore(uid, now, 0);
    }
}

void ProfileRace::MoveUsers(TimeSpan now) {
    const std::string& player = raceBoard->Player();
    // The board's own period: in the update that runs the race out it is no longer active, and
    // the bots then count the whole race time.
    const TimeTable& table = raceBoard->Active();
    // Race time already spent, taken from the board and not from the session clock.
    const int64_t elapsed = DateUtils::ExtRoundMilliseconds(table.Interval() - table.Left());
    bool gained = false;
    raceBoard->UpdateScores(now, [&](const ScoreBoardUser& user) -> std::optional<int64_t> {
        const BotsSettings::Bot* bot = nullptr;
        // A bot whose time is not behind the clock is still held by a player's win or was already
        // stamped at this moment. Returning nullopt leaves the entry as it is.
        if (user.Uid() == player || !BotsSettings::TryBot(user.Uid(), bot) || user.Time() >= now) return std::nullopt;
        const TimeSpan step = std::chrono::minutes(bot->progressRaceTimeMin) + UserMinProgressTime(user.Uid());
        const int64_t stepMillis = DateUtils::ExtRoundMilliseconds(step);
        if (stepMillis <= 0) return std::nullopt;
        // The target is a total, not a gain. With 20 minutes run, a step of 3 + 1 minutes and 2
        // points a step, it is 5 * 2 = 10, so a bot at 7 gains 3. A held bot therefore catches up
        // after its pause, and a bot already at or above its target keeps its score.
        const int64_t target = Multiply(elapsed / stepMillis, bot->progressRaceLevel);
        if (target <= user.Score()) return std::nullopt;
        gained = true;
        return target - user.Score();
    });
    lastShuffle = now;
    if (gained) OnUsersUpdate.Raise(this);
}

void ProfileRace::Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) {
    ProfileSegment::Update(profile, date, delta, offline);
    if (!IsOpen()) return;
    const std::string& player = raceBoard->Player();
    // The shifts are not saved, so this also fills them after a load in the middle of a race.
    if (usersTimesProgress.empty())
        for (const auto& user : raceBoard->Users())
            if (user->Uid() != player) usersTimesProgress[user->Uid()] = RaceSettings::TimeShiftPlace(user->Uid());
    // A race that has ended waits for its claim and gets no more time or bot steps.
    if (!IsActive()) return;
    // A clock set back runs no race time.
    raceBoard->UpdateBoard(date, delta > TimeSpan::zero() ? delta : TimeSpan::zero());
    const TimeSpan now = SessionTime();
    RewindTimes(now);
    const auto* statistics = Section<ProfileStatistics>(User());
    const int32_t level = statistics ? statistics->LevelsCount() : 0;
    // Several levels won since the last update make one pause, counted from now, and are not added
    // up.
    if (progressLevel < level) {
        std::vector<std::string> bots;
        for (const auto& user : raceBoard->Users())
            if (user->Uid() != player) bots.push_back(user->Uid());
        for (const std::string& uid : bots) raceBoard->UpdateScore(uid, now + RaceSettings::TimeAddProgressUser(uid), 0);
        progressLevel = level;
    }
    if (DateUtils::ExtRoundSeconds(now) >= DateUtils::ExtRoundSeconds(lastShuffle)) MoveUsers(now);
    OnBoardTimeUpdate.Raise(this);
    // Checked after the bots have moved, so a bot that reaches the goal in this update ends the
    // race in it. Listeners get the time update first and the end after it.
    CheckRaceFinish(now);
}
