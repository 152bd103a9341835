#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Assets/Scripts/Features/LeagueType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/VehicleType.h"
#include "Assets/Scripts/Features/ProfileRecordSection.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Runtime/Engine/Values/TimeSpan.h"

// The league leaderboard's section. Until the live features come it keeps its record as it was
// read and writes it back unchanged; the league is the record's.
class ProfileLeaderboard : public ProfileRecordSection<DataLeaderboard> {
public:
    static std::shared_ptr<ProfileLeaderboard> New(Quorvik::Engine::StackLog&, const std::shared_ptr<DataLeaderboard>& data) {
        auto section = Keep<ProfileLeaderboard>(data);
        if (data) Quorvik::Engine::EnumUtils::TryParse(data->currentLeague, section->currentLeague);
        return section;
    }

    // Until tournaments run no board is available and nothing is claimed; scores are recorded.
    bool AvailableBoard(const std::string&, const std::string&) const { return false; }
    // The board of the current tournament when one runs; none until tournaments run.
    virtual bool AvailableBoard(std::shared_ptr<Quorvik::Engine::ScoreBoard>& board) const {
        board = nullptr;
        return false;
    }
    virtual bool IsOpen() const { return false; }
    virtual bool IsActive() const { return false; }
    void UpdateScore(const std::string& uid, Quorvik::Engine::TimeSpan time, int64_t score) {
        scores.emplace_back(uid, time, score);
    }
    // Claims the waiting reward: its money, or (the first form) its vehicle. False when none waits.
    virtual bool RewardClaim(const std::string& /*uid*/) {
        if (!CanClaim() || !rewardVehicle) return false;
        rewardWaiting = false;
        return true;
    }
    virtual bool RewardClaim(const std::string& /*uid*/, Quorvik::Engine::CostValue& reward) {
        reward = Quorvik::Engine::CostValue::None;
        if (!CanClaim() || rewardVehicle) return false;
        reward = rewardMoney;
        rewardWaiting = false;
        return true;
    }
    // A finished tournament's reward is waiting; until tournaments run only one handed in.
    virtual bool CanClaim() const { return rewardWaiting; }
    // The board's claimable vehicle.
    virtual bool CanClaimVehicle(VehicleType& type) const {
        type = rewardVehicle.value_or(VehicleType::YellowSedan);
        return CanClaim() && rewardVehicle.has_value();
    }

    LeagueType currentLeague = LeagueType::Bronze;
    // The current tournament board; none until tournaments run.
    std::shared_ptr<Quorvik::Engine::ScoreBoard> leaderBoard;
    std::vector<std::tuple<std::string, Quorvik::Engine::TimeSpan, int64_t>> scores;
    // The reward of a finished tournament, until tournaments run handed in from outside.
    bool rewardWaiting = false;
    Quorvik::Engine::CostValue rewardMoney = Quorvik::Engine::CostValue::None;
    std::optional<VehicleType> rewardVehicle;
};
