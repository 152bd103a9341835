/*
 * Keeps a ranked board and, for tournaments, moves it through preparation, active period and
 * claim. Entries and rewards are shared immutable objects, so a score change swaps in a new entry,
 * and the list is then sorted because a rank is just a position in it. UpdateBoard advances the
 * two periods; once both are reached, ClaimReward pays out and closes the board. The tournament
 * callbacks are static, so one set serves all tournaments.
 */
#include "Runtime/Engine/Score/ScoreBoard.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace Quorvik::Engine {

namespace {
// Drops the fraction: 1.9 seconds becomes 1.
int64_t Seconds(TimeSpan time) { return std::chrono::duration_cast<std::chrono::seconds>(time).count(); }

// A sum of two numbers overflows only when both have the same sign, so the sign of b alone tells
// which limit was passed. The maximum plus 1 stays at the maximum instead of wrapping to a
// negative score.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
}  // namespace

// The other constructors end up here, directly or through one another, so the list is sorted from
// the start.
ScoreBoard::ScoreBoard(std::string type, int64_t timestamp, TimeTable active, TimeTable prepare, std::string player,
                       UserList users, RewardList rewards, bool open)
    : type(std::move(type)), timestamp(timestamp), active(active), prepare(prepare), open(open), player(std::move(player)),
      users(std::move(users)), rewards(std::move(rewards)) {
    Sort();
}

ScoreBoard::ScoreBoard(std::string type, TimeSpan time, TimeTable active, TimeTable prepare, std::string player,
                       UserList users, RewardList rewards, bool open)
    : ScoreBoard(std::move(type), Seconds(time), active, prepare, std::move(player), std::move(users), std::move(rewards), open) {}

ScoreBoard::ScoreBoard(std::string type, TimeSpan time, TimeTable active, std::string player, UserList users,
                       RewardList rewards, bool open)
    : ScoreBoard(std::move(type), time, active, TimeTable::Zero, std::move(player), std::move(users), std::move(rewards), open) {}

ScoreBoard::ScoreBoard(std::string type, TimeSpan time, TimeTable prepare)
    : ScoreBoard(std::move(type), time, TimeTable::Zero, prepare, "", {}, {}, true) {}

ScoreBoard::ScoreBoard(std::string type)
    : ScoreBoard(std::move(type), TimeSpan::zero(), TimeTable::Zero, TimeTable::Zero, "", {}, {}, true) {}

// Starts from an open board of type "Default", which is what remains when the record is null or
// invalid.
ScoreBoard::ScoreBoard(const std::shared_ptr<DataScoreBoard>& record) : ScoreBoard(Default) {
    if (record && record->IsValid()) {
        type = record->type;
        timestamp = record->timestamp;
        active = record->active;
        prepare = record->prepare;
        player = record->player;
        open = record->open;
    }
    // The lists as far as they read, whatever became of the rest of the record.
    if (record) {
        users = ScoreBoardUser::New(&record->users);
        rewards = ScoreBoardReward::New(&record->rewards);
    }
    // The delegated constructor sorted while the lists were still empty, so the loaded entries
    // need their own pass.
    Sort();
}

// Sets the score rather than adding to it. The source board is not changed, and entries of other
// uids are shared with it.
ScoreBoard ScoreBoard::New(const ScoreBoard& board, const std::string& uid, int64_t score) {
    return ScoreBoard(board.type, board.timestamp, board.active, board.prepare, board.player,
                      ScoreBoardUser::New(board.users, uid, score), ScoreBoardReward::New(board.rewards), board.open);
}

void ScoreBoard::Sort() {
    // Stable: equal scores keep their order, so ranks do not flip between updates.
    std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) { return a->Score() > b->Score(); });
    tempUsers.reserve(users.size());
}

std::shared_ptr<DataScoreBoard> ScoreBoard::ToData() const {
    auto data = std::make_shared<DataScoreBoard>(true);
    data->type = type;
    data->timestamp = timestamp;
    data->active = active;
    data->prepare = prepare;
    data->player = player;
    for (const auto& user : users) data->users.push_back(user->ToData());
    for (const auto& reward : rewards) data->rewards.push_back(reward->ToData());
    data->open = open;
    return data;
}

// A board without entries is not valid, and therefore neither open, active nor claimable.
bool ScoreBoard::IsValid() const { return !type.empty() && !users.empty(); }
bool ScoreBoard::IsOpen() const { return IsValid() && open; }

// Reports the active period as long as it has not been reached, whether or not preparation is
// over. On false the table is reset to zero, so no old value is left in it.
bool ScoreBoard::IsActive(TimeTable& table) const {
    if (IsValid() && !active.Reach()) {
        table = active;
        return true;
    }
    table = TimeTable::Zero;
    return false;
}

bool ScoreBoard::CanClaim() const { return IsValid() && active.Reach() && prepare.Reach() && open; }

// Finds the reward with the highest rank not above the given one, so a reward also covers the
// places after it up to the next reward. With rewards for ranks 1, 2 and 5, rank 4 gets the reward
// of 2 and rank 9 that of 5. If none fits, the result is an empty reward, not null.
ScoreBoardReward::Ref ScoreBoard::UserReward(int32_t rank) const {
    ScoreBoardReward::Ref best;
    for (const auto& reward : rewards) {
        if (reward->Rank() > rank) continue;
        if (best && reward->Rank() < best->Rank()) continue;
        best = reward;  // the later of equal ranks wins
    }
    return best ? best : ScoreBoardReward::New();
}

// The returned reference is to a member list, so its contents last only until the next call. Ranks
// and rewards go through the virtual methods, which lets a subclass change how places are counted.
const std::vector<ScoreBoard::Leader>& ScoreBoard::Leaders() {
    tempUsers.clear();
    for (size_t i = 0; i < users.size(); ++i) {
        const int32_t rank = UserRank(static_cast<int32_t>(i));
        tempUsers.emplace_back(rank, UserReward(rank), users[i]);
    }
    return tempUsers;
}

// Takes the first entry with the uid, which is the best placed one in a sorted list. On false the
// leader holds rank 0 and two null pointers, so check the result before using them.
bool ScoreBoard::User(const std::string& uid, Leader& leader) const {
    for (size_t i = 0; i < users.size(); ++i) {
        if (users[i]->Uid() != uid) continue;
        const int32_t rank = UserRank(static_cast<int32_t>(i));
        leader = {rank, UserReward(rank), users[i]};
        return true;
    }
    leader = {0, nullptr, nullptr};
    return false;
}

void ScoreBoard::Rekey(const std::string& uid) {
    for (auto& user : users)
        if (user->Uid() == player) user = ScoreBoardUser::New(user, uid);
    // Set after the loop, which still compares against the old id. No sort is needed, as the
    // scores stay the same.
    player = uid;
}

bool ScoreTournament::ClaimReward(const std::string& uid, CostValue& reward) {
    Leader leader;
    if (!CanClaim() || !User(uid, leader)) {
        reward = CostValue();
        return false;
    }
    // Closed before the callback runs, so OnClose sees a closed board and a second claim fails in
    // CanClaim.
    open = false;
    reward = std::get<1>(leader)->Reward();
    Invoke(OnClose, *this);
    return true;
}

// The score is a delta: an entry at 10 given -25 ends at 0. Without a matching entry the timestamp
// stays as it was.
void ScoreTournament::UpdateScore(const std::string& uid, TimeSpan date, int64_t score) {
    for (auto& user : users) {
        if (user->Uid() != uid) continue;
        timestamp = Seconds(date);
        user = ScoreBoardUser::New(user, date, std::max<int64_t>(0, SaturatingAdd(user->Score(), score)));
        Invoke(OnUpdate, *this);
    }
    // Sorting waits until the walk is over, since moving entries during it could skip or repeat
    // some. OnUpdate has therefore run with the new score but the old order.
    Sort();
}

void ScoreTournament::UpdateScores(TimeSpan date, const Gain& gain) {
    if (!gain) return;
    bool changed = false;
    for (auto& user : users) {
        const std::optional<int64_t> score = gain(*user);
        // No value and zero differ: a delta of 0 still gives the entry the new date and counts as
        // a change.
        if (!score) continue;
        changed = true;
        user = ScoreBoardUser::New(user, date, std::max<int64_t>(0, SaturatingAdd(user->Score(), *score)));
        Invoke(OnUpdate, *this);
    }
    if (!changed) return;
    timestamp = Seconds(date);
    Sort();
}

void ScoreTournament::UpdateBoard(TimeSpan date, TimeSpan delta) {
    timestamp = Seconds(date);
    if (!prepare.Reach()) {
        prepare.Append(delta);
        Invoke(OnUpdate, *this);
        if (prepare.Reach()) Invoke(OnBegin, *this);
        // What is left of a delta after preparation ends is not carried over; the active period
        // starts to advance with the next call. As each period is only touched while unreached,
        // OnBegin and OnEnd fire just on the call that completes it.
        return;
    }
    if (!active.Reach()) {
        active.Append(delta);
        Invoke(OnUpdate, *this);
        if (active.Reach()) Invoke(OnEnd, *this);
    }
}

}  // namespace Quorvik::Engine
