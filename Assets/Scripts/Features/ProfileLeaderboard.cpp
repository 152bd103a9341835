/*
 * Runs a league board from creation to claim and saves its state through a data record. Update
 * drives it: with no open board and the feature unlocked it creates one, while the board runs it
 * advances the time and moves the bots, and once the time is up it raises the reach event.
 * RewardClaim then pays out and moves the league, which the next created board uses. Loading must
 * come before play, since places are looked up by the current user id and Load moves the board to
 * that id.
 */
#include "Assets/Scripts/Features/ProfileLeaderboard.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/LeaderboardSettings.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Values/EnumUtils.h"

using namespace Quorvik::Engine;

namespace {

constexpr const char* Sender = "ProfileLeaderboard";


void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Sender, text);
}

// Null without a user, so callers test the result before using it.
template <typename T>
T* Section(const ProfileUser<void>* user) {
    T* section = nullptr;
    if (user) user->TrySegment(section);
    return section;
}

}  // namespace

PrefsValue<bool> ProfileLeaderboard::PrefsShiftLeague() { return PrefsValue<>::Bool("global.leaderboard.shift"); }

std::shared_ptr<ProfileLeaderboard> ProfileLeaderboard::New(StackLog&, const std::shared_ptr<DataLeaderboard>& data) {
    auto section = std::make_shared<ProfileLeaderboard>();
    // Without a usable record the section keeps its field defaults, Bronze and zero counters, and
    // still gets a board object to call.
    if (!data || !data->IsValid()) {
        section->leaderBoard = std::make_shared<ScoreTournament>(ScoreBoard::Default);
        return section;
    }
    // Only a league's own name; a number or any other text is Bronze.
    section->currentLeague = LeagueType::Bronze;
    // Names are matched against the values 0 to Legend, so a league added past Legend would load
    // as Bronze until this bound moves.
    for (int32_t value = 0; value <= static_cast<int32_t>(LeagueType::Legend); ++value)
        if (EnumUtils::Name(static_cast<LeagueType>(value)) == data->currentLeague) section->currentLeague = static_cast<LeagueType>(value);
    section->leaderBoard = std::make_shared<ScoreTournament>(data->leaderBoard);
    section->lastShuffle = data->lastShuffle;
    section->progressLevel = data->progressLevel;
    return section;
}

// Writes the same four values that New reads back; a null board is written as the default one.
std::shared_ptr<DataLeaderboard> ProfileLeaderboard::ToData() const {
    return std::make_shared<DataLeaderboard>(lastShuffle, EnumUtils::Name(currentLeague),
                                             leaderBoard ? leaderBoard->ToData() : ScoreBoard(ScoreBoard::Default).ToData(),
                                             progressLevel);
}

void ProfileLeaderboard::Load(Callback callback) {
    // Players from before the leagues were reshuffled start again from the top league, once.
    const auto shift = PrefsShiftLeague();
    const ProfileUser<void>* root = User();
    if (!shift.Value() && root != nullptr) {
        const auto running = StringExtension::ExtToVersion(App::Info().Version());
        const auto& saved = root->Release();
        const Version migration(1, 15, 0);
        // Both versions must be known. A save from 1.14.2 run by 1.15.0 moves to Legend, while a
        // save from 1.15.0 stays where it is. The flag is set only when the move happens, and it
        // stops a second one.
        if (running && *running >= migration && saved && *saved < migration) {
            shift.Value(true);
            currentLeague = LeagueType::Legend;
        }
    }
    // A board kept under another uid (a login changed it) is the player's all the same.
    const std::string uid = PlayerUid();
    // Without the new key, Place would not find the player and would return 0, which reads as
    // absent. An empty id on either side leaves the board alone.
    if (leaderBoard && !uid.empty() && !leaderBoard->Player().empty() && leaderBoard->Player() != uid)
        leaderBoard->Rekey(uid);
    // Comes last, so the league and the board's key are already settled when the callback is
    // handed on.
    ProfileSegment::Load(std::move(callback));
}

std::string ProfileLeaderboard::PlayerUid() const { return User() ? User()->UserId() : std::string(); }

TimeSpan ProfileLeaderboard::SessionTime() const { return User() ? User()->TimeSessions() : TimeSpan::zero(); }

bool ProfileLeaderboard::AvailableBoard(const std::string&, const std::string&) const {
    int32_t level = 0;
    const auto* statistics = Section<ProfileStatistics>(User());
    return statistics != nullptr && ProgressSettings::LevelFeature(FeatureType::LeaderboardChallenge, level) &&
           statistics->LevelsProgression() >= level;
}

bool ProfileLeaderboard::AvailableBoard(std::shared_ptr<ScoreBoard>& board) const {
    // The board is handed out even when the result is false, and it may be null.
    board = leaderBoard;
    return AvailableBoard(std::string(), std::string());
}

std::shared_ptr<ScoreBoard> ProfileLeaderboard::LeaderBoard(const std::string&, const std::string&) const { return leaderBoard; }

void ProfileLeaderboard::UpdateScore(const std::string& uid, TimeSpan date, int64_t score) {
    if (leaderBoard) leaderBoard->UpdateScore(uid, date, score);
}

bool ProfileLeaderboard::CanClaim() const { return leaderBoard && leaderBoard->CanClaim(); }

bool ProfileLeaderboard::IsOpen() const { return AvailableBoard({}, {}) && leaderBoard && leaderBoard->IsOpen(); }

bool ProfileLeaderboard::IsActive() const {
    TimeTable table;
    return AvailableBoard({}, {}) && leaderBoard && leaderBoard->IsActive(table);
}

// 0 stands for both no board and a user who is not on it; callers must rule it out before
// comparing places.
int32_t ProfileLeaderboard::Place(const std::string& uid) const {
    ScoreBoard::Leader leader;
    return leaderBoard && leaderBoard->User(uid, leader) ? std::get<0>(leader) : 0;
}

int32_t ProfileLeaderboard::PlayerPlace() const { return Place(PlayerUid()); }

LeagueType ProfileLeaderboard::LeagueNext(const std::string& uid) const {
    const int32_t place = Place(uid);
    // Tested first because 0 would otherwise pass the promotion check below. With LeagueUp 3 and
    // LeagueDown 8, place 2 moves up, place 5 stays and place 8 moves down.
    if (place == 0) return currentLeague;
    if (place <= LeaderboardSettings::LeagueUp()) return LeagueTypeExtension::Next(currentLeague);
    if (place >= LeaderboardSettings::LeagueDown()) return LeagueTypeExtension::Previous(currentLeague);
    return currentLeague;
}

LeagueType ProfileLeaderboard::UserLeagueNext() const { return LeagueNext(PlayerUid()); }

bool ProfileLeaderboard::IsUserInTopThree() const {
    const int32_t place = PlayerPlace();
    return place >= 1 && place <= 3;
}

// The vehicle is set to YellowSedan even when the result is false, so only a true result makes it
// meaningful.
bool ProfileLeaderboard::HasVehicleReward(LeagueType league, VehicleType& vehicle) const {
    vehicle = VehicleType::YellowSedan;
    const auto* garage = Section<ProfileGarage>(User());
    if (garage == nullptr) return false;
    // A league without its row, or whose vehicle the garage does not know, offers none.
    const auto offered = [garage](LeagueType at, VehicleType& type) {
        ProfileGarageVehicle* known = nullptr;
        return LeaderboardSettings::GetCarOfLeague(at, type) && garage->TryGetVehicle(type, known) && known != nullptr &&
               !known->IsOpen();
    };
    if (league != LeagueType::Legend) {
        VehicleType type{};
        if (!offered(league, type)) return false;
        vehicle = type;
        return true;
    }
    // Legend offers the vehicles of all leagues from the top down: if its own is already open, the
    // next league below is tried, and the first one not yet open wins.
    for (int32_t at = static_cast<int32_t>(LeagueType::Legend); at >= static_cast<int32_t>(LeagueType::Bronze); --at) {
        VehicleType type{};
        if (!offered(static_cast<LeagueType>(at), type)) continue;
        vehicle = type;
        return true;
    }
    return false;
}

bool ProfileLeaderboard::CanClaimVehicle(VehicleType& vehicle) const {
    vehicle = VehicleType::YellowSedan;
    VehicleType offered{};
    // The offer goes into a local first, so a failed check leaves the caller with the default
    // vehicle.
    if (!CanClaim() || !IsUserInTopThree() || !HasVehicleReward(currentLeague, offered)) return false;
    vehicle = offered;
    return true;
}

bool ProfileLeaderboard::RewardClaim(const std::string& uid, CostValue& reward) {
    reward = CostValue();
    if (!leaderBoard) return false;
    // Kept before the claim because a successful one changes currentLeague, and the event reports
    // the league the board was played in.
    const LeagueType before = currentLeague;
    const bool claimed = leaderBoard->ClaimReward(uid, reward);
    // The new league follows from the place of the claiming user, so the board must still hold its
    // ranking after the claim. A refused claim leaves the league alone, yet the event below is
    // raised either way.
    if (claimed) currentLeague = LeagueNext(uid);
    ::NotificationsManager::UpdateNotification(Badge);
    OnBoardClose.Raise(this, before, PlayerPlace());
    return claimed;
}

bool ProfileLeaderboard::RewardClaim(const std::string& uid) {
    CostValue dropped;
    return RewardClaim(uid, dropped);
}

// Each call takes one step at most: a board created here starts to move only at the next update.
void ProfileLeaderboard::Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) {
    ProfileSegment::Update(profile, date, delta, offline);
    if (!leaderBoard) leaderBoard = std::make_shared<ScoreTournament>(ScoreBoard::Default);
    if (!leaderBoard->IsOpen()) {
        if (AvailableBoard({}, {})) CreateBoard();
        return;
    }
    TimeTable table;
    // A clock set back moves nothing.
    if (!leaderBoard->IsActive(table) || delta < TimeSpan::zero()) return;
    leaderBoard->UpdateBoard(date, delta);
    MoveBots();
    // The bots have made their last move before this check. Only the update in which the time runs
    // out gets past it; later ones return at the earlier activity check, so the event is not
    // repeated.
    if (leaderBoard->IsActive(table)) return;
    ::NotificationsManager::UpdateNotification(Badge);
    OnBoardReach.Raise(this, currentLeague, PlayerPlace());
}

// Needs a board, which Update ensures. A lastShuffle of 100 minutes with the clock at 40 would
// otherwise hold back the timed bot moves for an hour.
void ProfileLeaderboard::RewindTimes(TimeSpan now) {
    if (lastShuffle > now) {
        Warn("Check logic, the last shuffle is past the session time: set back to it");
        lastShuffle = now;
    }
    const int64_t seconds = DateUtils::ExtRoundSeconds(now);
    const std::string& player = leaderBoard->Player();
    bool warned = false;
    leaderBoard->UpdateScores(now, [&](const ScoreBoardUser& user) -> std::optional<int64_t> {
        if (user.Uid() == player || user.Timestamp() <= seconds) return std::nullopt;
        if (!warned) Warn("Check logic, a bot's time is past the session time: set back to it");
        warned = true;
        // Zero still counts as an update, so the bot's time is brought back with no gain; an empty
        // result leaves a user untouched.
        return 0;
    });
}

// Bots gain in two ways, first for levels the player has finished since the last call, then for
// elapsed time. Times are rewound first because both the minute check and the bots' own stamps are
// compared with now.
void ProfileLeaderboard::MoveBots() {
    const auto* statistics = Section<ProfileStatistics>(User());
    const int32_t level = statistics ? statistics->LevelsCount() : 0;
    const TimeSpan now = SessionTime();
    RewindTimes(now);
    const std::string& player = leaderBoard->Player();
    if (progressLevel < level) {
        const int32_t from = progressLevel;
        leaderBoard->UpdateScores(now, [&](const ScoreBoardUser& user) -> std::optional<int64_t> {
            const BotsSettings::Bot* bot = nullptr;
            if (user.Uid() == player || !BotsSettings::TryBot(user.Uid(), bot)) return std::nullopt;
            // Only levels inside the bot's own range count. With a range of 10 to 50, going from
            // level 8 to 12 gives 12 - 10 = 2, and going from 55 to 60 gives 50 - 55, so nothing.
            const int64_t gain = static_cast<int64_t>(std::min(bot->levelProgressMax, level)) -
                                 std::max(from, bot->levelProgressRequired);
            if (gain <= 0) return std::nullopt;
            return BotsSettings::Gains(gain, bot->levelTrophy);
        });
        // Moved on only after the pass, so each level is credited once.
        progressLevel = level;
    }
    // The timed pass runs at most once per rounded minute, however often Update is called.
    if (DateUtils::ExtRoundMinutes(now) <= DateUtils::ExtRoundMinutes(lastShuffle)) return;
    const int64_t millis = DateUtils::ExtRoundMilliseconds(now);
    const int64_t seconds = DateUtils::ExtRoundSeconds(now);
    leaderBoard->UpdateScores(now, [&](const ScoreBoardUser& user) -> std::optional<int64_t> {
        const BotsSettings::Bot* bot = nullptr;
        if (user.Uid() == player || user.Timestamp() >= seconds || !BotsSettings::TryBot(user.Uid(), bot)) return std::nullopt;
        const double step = std::round(static_cast<double>(bot->progressTimeMin) * 60000.0);
        // Written as a negation so that NaN is refused along with zero and negative steps; the
        // upper bound keeps the cast to int64_t in range. Both protect the division below.
        if (!(step >= 1.0) || step > 9.0e15) return std::nullopt;
        // Stamps are in seconds, the step in milliseconds. A stamp of 100 s, a clock at 400 s and
        // a step of 1.5 minutes give 300000 / 90000 = 3 whole steps.
        const int64_t steps = (millis - user.Timestamp() * 1000) / static_cast<int64_t>(step);
        // The stamp is left as it was, so short waits add up until a full step is reached.
        if (steps < 1) return std::nullopt;
        return BotsSettings::Gains(steps, bot->progressTrophy);
    });
    lastShuffle = now;
}

void ProfileLeaderboard::CreateBoard() {
    const std::string type = EnumUtils::Name(currentLeague);
    const auto* statistics = Section<ProfileStatistics>(User());
    // Level and time baselines start at the present, so bots gain nothing for progress made before
    // this board.
    progressLevel = statistics ? statistics->LevelsCount() : 0;
    lastShuffle = SessionTime();
    const auto* player = Section<ProfilePlayer>(User());
    ScoreBoard::UserList users;
    users.push_back(ScoreBoardUser::New(type, lastShuffle, PlayerUid(),
                                        player ? player->PlayerName() : LocalisationSettings::LeaderboardUser(), "", 0));
    BotsDraw draw(Sender);
    const auto& bots = BotsSettings::Bots();
    const int32_t members = LeaderboardSettings::MemberAmount();
    // The player already holds one seat: 20 members means up to 19 bots, or fewer when the
    // settings list is shorter.
    for (int32_t i = 0; i + 1 < members && i < static_cast<int32_t>(bots.size()); ++i) {
        const auto& bot = bots[static_cast<std::size_t>(i)];
        // Drawn in its own statement because C++ does not fix the order in which arguments are
        // evaluated; this way the name is always drawn before the avatar.
        std::string name = draw.Name();
        users.push_back(ScoreBoardUser::New(type, lastShuffle, bot.uid, std::move(name), draw.Avatar(), bot.initialTrophy));
    }
    ScoreBoard::RewardList rewards;
    for (const auto& rank : LeaderboardSettings::Ranks()) rewards.push_back(ScoreBoardReward::New(rank.place, rank.Reward()));
    leaderBoard = std::make_shared<ScoreTournament>(type, lastShuffle, TimeTable::New(LeaderboardSettings::RatingTime()),
                                                    PlayerUid(), std::move(users), std::move(rewards), true);
    // Raised after the new board is in place, so listeners that ask for it get this one.
    OnBoardOpen.Raise(this, currentLeague, 0);
    ::NotificationsManager::UpdateNotification(Badge);
}
