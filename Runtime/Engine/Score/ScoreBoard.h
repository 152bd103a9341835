#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Runtime/Engine/Score/ScoreBoardUser.h"
#include "Runtime/Engine/Values/TimeTable.h"

namespace Quorvik::Engine {

// A ranked list of players with rank rewards, a preparation period and an active period.
// Entries are kept sorted by score, highest first; equal scores keep their previous order.
class ScoreBoard {
public:
    static constexpr const char* Default = "Default";
    using UserList = std::vector<ScoreBoardUser::Ref>;
    using RewardList = std::vector<ScoreBoardReward::Ref>;
    using Leader = std::tuple<int32_t, ScoreBoardReward::Ref, ScoreBoardUser::Ref>;

    ScoreBoard(std::string type, int64_t timestamp, TimeTable active, TimeTable prepare, std::string player, UserList users,
               RewardList rewards, bool open);
    ScoreBoard(std::string type, TimeSpan time, TimeTable active, TimeTable prepare, std::string player, UserList users,
               RewardList rewards, bool open);
    ScoreBoard(std::string type, TimeSpan time, TimeTable active, std::string player, UserList users, RewardList rewards, bool open);
    ScoreBoard(std::string type, TimeSpan time, TimeTable prepare);
    explicit ScoreBoard(std::string type);
    explicit ScoreBoard(const std::shared_ptr<DataScoreBoard>& record);
    virtual ~ScoreBoard() = default;

    // The board with the uid's entries at the given score, sorted again; rewards copied.
    static ScoreBoard New(const ScoreBoard& board, const std::string& uid, int64_t score);

    virtual std::shared_ptr<DataScoreBoard> ToData() const;
    virtual bool IsValid() const;
    virtual const std::string& Type() const { return type; }
    virtual const std::string& Player() const { return player; }
    virtual TimeSpan TimeActive() const { return active.interval; }
    virtual bool IsOpen() const;
    virtual bool IsActive(TimeTable& table) const;
    virtual bool CanClaim() const;
    virtual int32_t UserRank(int32_t index) const { return index + 1; }
    virtual ScoreBoardReward::Ref UserReward(int32_t rank) const;

    // Every entry's (rank, reward, entry), in list order, in one list refilled at each call.
    const std::vector<Leader>& Leaders();
    const UserList& Users() const { return users; }
    bool User(const std::string& uid, Leader& leader) const;
    // The player's entries and the player's id moved to another uid (the player's id changed).
    void Rekey(const std::string& uid);

    int64_t Timestamp() const { return timestamp; }
    const TimeTable& Active() const { return active; }
    const TimeTable& Prepare() const { return prepare; }
    const RewardList& Rewards() const { return rewards; }
    bool Open() const { return open; }

protected:
    void Sort();

    std::string type;
    int64_t timestamp = 0;
    TimeTable active;
    TimeTable prepare;
    bool open = true;
    std::string player;
    UserList users;
    RewardList rewards;
    std::vector<Leader> tempUsers;
};

// The timed board: advanced by its owner, with the phase callbacks.
class ScoreTournament : public ScoreBoard {
public:
    using Callback = std::function<void(ScoreTournament&)>;
    static inline Callback OnBegin;
    static inline Callback OnEnd;
    static inline Callback OnClose;
    static inline Callback OnUpdate;

    ScoreTournament(std::string type, TimeSpan time, TimeTable active, std::string player, UserList users, RewardList rewards, bool open)
        : ScoreBoard(std::move(type), time, active, std::move(player), std::move(users), std::move(rewards), open) {}
    explicit ScoreTournament(std::string type) : ScoreBoard(std::move(type)) {}
    explicit ScoreTournament(const std::shared_ptr<DataScoreBoard>& record) : ScoreBoard(record) {}

    // Closes a claimable board for a uid with an entry and gives its reward's cost.
    virtual bool ClaimReward(const std::string& uid, CostValue& reward);
    // Adds the delta to the uid's entries (the sum saturating, then held at zero) and sorts again.
    virtual void UpdateScore(const std::string& uid, TimeSpan date, int64_t score);
    // The same for every entry at once, sorted once: `gain` gives an entry's delta, or none to
    // leave the entry (and its time) as it is. For boards that move many entries per update.
    using Gain = std::function<std::optional<int64_t>(const ScoreBoardUser&)>;
    virtual void UpdateScores(TimeSpan date, const Gain& gain);
    // Advances the preparation, or else the active period, by the delta: one period per call.
    virtual void UpdateBoard(TimeSpan date, TimeSpan delta);

private:
    static void Invoke(const Callback& callback, ScoreTournament& board) {
        if (callback) callback(board);
    }
};

}  // namespace Quorvik::Engine
