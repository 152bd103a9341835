#pragma once

#include <cstdint>
#include <memory>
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
    bool RewardClaim(const std::string&, Quorvik::Engine::CostValue& reward) {
        reward = Quorvik::Engine::CostValue::None;
        return false;
    }
    // A finished tournament's reward is waiting; never until tournaments run.
    virtual bool CanClaim() const { return false; }
    // The board's claimable vehicle; none until tournaments run.
    virtual bool CanClaimVehicle(VehicleType& type) const {
        type = VehicleType::YellowSedan;
        return false;
    }

    LeagueType currentLeague = LeagueType::Bronze;
    // The current tournament board; none until tournaments run.
    std::shared_ptr<Quorvik::Engine::ScoreBoard> leaderBoard;
    std::vector<std::tuple<std::string, Quorvik::Engine::TimeSpan, int64_t>> scores;
};
