#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/SeasonsSettings.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Values/CapacityInteger.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/Event.h"

// One goal of a season: its cumulative points target and its reward (money, the season's
// vehicle, or both). Its identity in the save is its number as text.
class ProfileSeasonGoal {
public:
    // One goal per waypoint; a saved claim is found by the goal's number. Goals saved under a
    // number that repeats share their claim.
    static std::vector<ProfileSeasonGoal> New(const std::vector<SeasonsSettings::ProgressWaypoint>& waypoints,
                                              const DataList<DataSeasonEventGoal>* saved);

    std::string Identifier() const { return std::to_string(number); }
    int32_t Number() const { return number; }
    int32_t Target() const { return target; }
    bool Claimed() const { return claimed; }
    void SetClaim(bool value) { claimed = value; }
    const Quorvik::Engine::CostValue& RewardMoney() const { return money; }
    bool TryMoneyReward(Quorvik::Engine::CostValue& cost) const {
        cost = money;
        return !money.IsEmpty();
    }
    bool IsVehicleReward() const { return vehicle; }
    std::shared_ptr<DataSeasonEventGoal> ToData() const { return std::make_shared<DataSeasonEventGoal>(Identifier(), claimed); }

    int32_t number = 0;
    int32_t target = 0;
    Quorvik::Engine::CostValue money = Quorvik::Engine::CostValue::None;
    bool vehicle = false;
    bool claimed = false;
};

// One season event: its calendar window, points, goals and, when its row asks for more than one
// member, a board against bots. Without a row (tests) it has no window and so is never available.
class ProfileSeason {
public:
    using SeasonEvent = Vantor::Event<ProfileSeason*>;
    using GoalEvent = Vantor::Event<ProfileSeason*, ProfileSeasonGoal*>;
    static constexpr const char* Badge = "season_event";

    static inline SeasonEvent OnOpen;
    static inline SeasonEvent OnClose;
    static inline SeasonEvent OnUpdateProgress;
    static inline GoalEvent OnGoalClaim;
    static inline SeasonEvent OnLeaderboardUpdate;
    static inline SeasonEvent OnLeaderboardTimeUpdate;

    ProfileSeason();
    ProfileSeason(std::shared_ptr<const SeasonsSettings::Setup> setup, const DataSeasonEvent* saved);
    virtual ~ProfileSeason() = default;

    std::shared_ptr<DataSeasonEvent> ToData() const;

    const std::string& Identifier() const { return identifier; }
    bool IsOpen() const { return open; }
    virtual bool IsAvailable() const;
    bool IsPass() const;
    virtual bool IsWin() const { return progress >= Target(); }
    int32_t Progress() const { return progress; }
    int32_t Target() const { return goals.empty() ? 0 : goals.back().target; }
    Quorvik::Engine::TimeSpan TimeLeft() const;
    std::vector<ProfileSeasonGoal>& Goals() { return goals; }
    std::pair<int32_t, int32_t> AmountVehicle() const;
    VehicleType TypeVehicle() const;
    const std::shared_ptr<Quorvik::Engine::ScoreTournament>& Leaderboard() const { return leaderboard; }
    virtual bool IsLeaderboardOpen() const;
    // Its board's result was claimed: the season is over for good, whatever the clock says
    // (no reward for a clock moved back into its window).
    bool IsBoardClaimed() const;
    const SeasonsSettings::Setup* Setup() const { return setup.get(); }

    void Open(Quorvik::Engine::ProfileUser<void>* user);
    void Close();
    void Load(Quorvik::Engine::ProfileUser<void>* user);
    void Update(Quorvik::Engine::ProfileUser<void>* user, Quorvik::Engine::TimeSpan date, Quorvik::Engine::TimeSpan delta);
    bool UpdateProgress(int32_t value);
    void CheckBoardFinish();
    bool CloseBoard(Quorvik::Engine::CostValue& reward);
    bool PlayerLeader(Quorvik::Engine::ScoreBoard::Leader& leader) const;

    std::pair<int32_t, int32_t> RangeFromProgress(int32_t value) const;
    bool GoalNextGoal(ProfileSeasonGoal*& goal);
    bool GoalByTarget(int32_t target, ProfileSeasonGoal*& goal);
    bool IsGoalAvailable(const ProfileSeasonGoal& goal) const;
    Quorvik::Engine::CapacityInteger GoalsProgress() const;
    virtual bool HasAvailableRewards() const;
    virtual bool CanClaimGoalReward(const ProfileSeasonGoal& goal) const;
    Quorvik::Engine::CostValue AvailableMoneyRewards() const;
    bool AvailableVehicleReward(VehicleType& type) const;
    bool IsVehicleRewardClaimed(VehicleType type) const;
    // Marks the goal claimed; false when it cannot be claimed.
    virtual bool ClaimGoalReward(ProfileSeasonGoal& goal);
    // Developer menu: points and claims back to the start.
    void DebugClearSeason();

    std::string identifier;
    bool open = false;
    // The season points collected so far, 0 to the target.
    int32_t progress = 0;
    // In goal order.
    std::vector<ProfileSeasonGoal> goals;
    Quorvik::Engine::TimeSpan lastShuffle{0};
    std::shared_ptr<Quorvik::Engine::ScoreTournament> leaderboard;
    int32_t leaderboardProgress = 0;
    // The section's user, set by the section's load and ticks.
    Quorvik::Engine::ProfileUser<void>* user = nullptr;

private:
    bool OpenBoard(Quorvik::Engine::ProfileUser<void>* user);
    void UpdateBoard(Quorvik::Engine::ProfileUser<void>* user, Quorvik::Engine::TimeSpan date, Quorvik::Engine::TimeSpan delta);
    void UpdateBoardScore(int64_t value);
    void CheckBoardFinish(Quorvik::Engine::TimeSpan time);
    bool BoardRuns() const;
    Quorvik::Engine::TimeSpan SessionTime() const;

    std::shared_ptr<const SeasonsSettings::Setup> setup;
};
