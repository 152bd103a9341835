#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/Event.h"

// The league leaderboard: one timed board after another of the player against the bots of the
// player's league. The player scores with cups; the bots move by the player's level progress and
// by play time. A finished board is claimed for its place's reward (or the league's vehicle) and
// moves the league; the next board starts at the next update.
class ProfileLeaderboard : public Quorvik::Engine::ProfileSegment {
public:
    using BoardEvent = Vantor::Event<ProfileLeaderboard*, LeagueType, int32_t>;
    static constexpr const char* Badge = "leaderboard";

    // A new board: its league and 0.
    static inline BoardEvent OnBoardOpen;
    // The running board's time ran out: its league and the player's place (0 when absent).
    static inline BoardEvent OnBoardReach;
    // A claim was tried: the league before it and the player's place (0 when absent).
    static inline BoardEvent OnBoardClose;
    static Quorvik::Engine::PrefsValue<bool> PrefsShiftLeague();

    static std::shared_ptr<ProfileLeaderboard> New(Quorvik::Engine::StackLog& errors,
                                                   const std::shared_ptr<DataLeaderboard>& data);
    std::shared_ptr<DataLeaderboard> ToData() const;

    void Load(Callback callback) override;
    void Update(Quorvik::Engine::ProfileUser<void>* profile, Quorvik::Engine::TimeSpan date, Quorvik::Engine::TimeSpan delta,
                bool offline) override;

    // The feature's unlock level is there and reached; the arguments are not read.
    bool AvailableBoard(const std::string& type, const std::string& uid) const;
    // The same, with the current board.
    virtual bool AvailableBoard(std::shared_ptr<Quorvik::Engine::ScoreBoard>& board) const;
    std::shared_ptr<Quorvik::Engine::ScoreBoard> LeaderBoard(const std::string& type, const std::string& uid) const;
    void UpdateScore(const std::string& uid, Quorvik::Engine::TimeSpan date, int64_t score);
    virtual bool CanClaim() const;
    virtual bool IsOpen() const;
    virtual bool IsActive() const;
    LeagueType UserLeagueCurrent() const { return currentLeague; }
    LeagueType UserLeagueNext() const;
    LeagueType LeagueNext(const std::string& uid) const;
    // The player's place on the board; 0 when not on it.
    int32_t PlayerPlace() const;
    virtual bool CanClaimVehicle(VehicleType& vehicle) const;
    bool HasVehicleReward(LeagueType league, VehicleType& vehicle) const;
    virtual bool RewardClaim(const std::string& uid, Quorvik::Engine::CostValue& reward);
    // The claim of the vehicle reward, whose place money is not handed out.
    virtual bool RewardClaim(const std::string& uid);

    Quorvik::Engine::TimeSpan lastShuffle{0};
    std::shared_ptr<Quorvik::Engine::ScoreTournament> leaderBoard;
    int32_t progressLevel = 0;
    LeagueType currentLeague = LeagueType::Bronze;

private:
    void CreateBoard();
    void MoveBots();
    // Times past the session clock (the clock went back) are brought back to it.
    void RewindTimes(Quorvik::Engine::TimeSpan now);
    bool IsUserInTopThree() const;
    int32_t Place(const std::string& uid) const;
    std::string PlayerUid() const;
    Quorvik::Engine::TimeSpan SessionTime() const;
};
