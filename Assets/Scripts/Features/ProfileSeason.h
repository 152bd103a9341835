#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Engine/Values/CostValue.h"

// One goal of a season: its points target and its reward (money, a vehicle, or both).
class ProfileSeasonGoal {
public:
    bool TryMoneyReward(Quorvik::Engine::CostValue& cost) const {
        cost = money;
        return !money.IsEmpty();
    }
    bool IsVehicleReward() const { return vehicle; }
    int32_t Number() const { return number; }
    int32_t Target() const { return target; }

    int32_t number = 0;
    int32_t target = 0;
    Quorvik::Engine::CostValue money = Quorvik::Engine::CostValue::None;
    bool vehicle = false;
    bool claimed = false;
};

// One season event of the seasons section with its goals. Until seasons are built no season is
// available or won.
class ProfileSeason {
public:
    virtual ~ProfileSeason() = default;

    const std::string& Identifier() const { return identifier; }
    // Open for play.
    virtual bool IsAvailable() const { return open; }
    // Every goal reached.
    virtual bool IsWin() const { return !goals.empty() && progress >= goals.back().target; }
    // A goal reached and not claimed.
    virtual bool HasAvailableRewards() const {
        for (const ProfileSeasonGoal& goal : goals)
            if (CanClaimGoalReward(goal)) return true;
        return false;
    }
    virtual bool CanClaimGoalReward(const ProfileSeasonGoal& goal) const {
        return open && !goal.claimed && progress >= goal.target;
    }
    // Marks the goal claimed; false when it cannot be claimed.
    virtual bool ClaimGoalReward(ProfileSeasonGoal& goal) {
        if (!CanClaimGoalReward(goal)) return false;
        goal.claimed = true;
        return true;
    }
    virtual bool IsLeaderboardOpen() const { return false; }

    std::string identifier;
    bool open = false;
    // The season points collected so far.
    int32_t progress = 0;
    // In goal order.
    std::vector<ProfileSeasonGoal> goals;
};
