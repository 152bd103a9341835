#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/Values/Version.h"
#include "Vantor/Events/Event.h"

// The race: one short timed board of the player against a few bots at a time. Every won level
// is a point; the bots climb by the race time they have run, held a while after each of the
// player's wins. The first to the goal, or the end of the time, finishes it; the player's place
// then claims its reward, which the caller grants. The first race runs on its own tables.
class ProfileRace : public Quorvik::Engine::ProfileSegment {
public:
    using RaceEvent = Vantor::Event<ProfileRace*>;
    static constexpr const char* Badge = "race";

    static inline RaceEvent OnBoardTimeBegin;
    // At the end of every update while the race runs.
    static inline RaceEvent OnBoardTimeUpdate;
    // Once per race, when it stopped running.
    static inline RaceEvent OnBoardTimeEnd;
    static inline RaceEvent OnBoardClose;
    // A bot step in which a bot gained.
    static inline RaceEvent OnUsersUpdate;

    // Saves older than this come from before the first race had its own tables.
    static Quorvik::Engine::Version MigrateVersion() { return Quorvik::Engine::Version(1, 16, 0); }

    static std::shared_ptr<ProfileRace> New(Quorvik::Engine::StackLog& errors, const std::shared_ptr<DataRace>& data,
                                            const std::string& version);
    std::shared_ptr<DataRace> ToData() const;

    void Update(Quorvik::Engine::ProfileUser<void>* profile, Quorvik::Engine::TimeSpan date, Quorvik::Engine::TimeSpan delta,
                bool offline) override;

    // A profile user and no open board: a race may begin (and its entry be paid).
    bool CanBegin() const;
    virtual bool BeginRace();
    void UpdateScore(const std::string& uid, Quorvik::Engine::TimeSpan time, int64_t delta);
    virtual bool RewardClaim(const std::string& uid, Quorvik::Engine::CostValue& reward);
    // Free while no race was joined, else the setup's price.
    virtual Quorvik::Engine::CostValue ValueCost() const;
    bool IsOpen() const;
    // The race is over and its reward waits.
    virtual bool IsRewardAAvailable() const;
    bool NewRaceAvailable() const;
    bool IsActive() const;
    Quorvik::Engine::TimeSpan TimeLeft() const;
    bool IsFirstRacePlayed() const { return isFirstRacePlayed; }
    void TryMarkFirstRaceFinished() { isFirstRacePlayed = true; }
    // The unlock level is there and reached; the arguments are not read.
    bool AvailableBoard(const std::string& type, const std::string& uid) const;
    std::shared_ptr<Quorvik::Engine::ScoreTournament> RaceBoard(const std::string& type, const std::string& uid) const;
    // The player's place; 0 when not on the board.
    int32_t PlayerPlace() const;

    Quorvik::Engine::TimeSpan lastShuffle{0};
    std::shared_ptr<Quorvik::Engine::ScoreTournament> raceBoard;
    int32_t progressLevel = 0;
    bool isFirstRacePlayed = false;
    // Each bot's step shift; kept in memory only.
    std::map<std::string, Quorvik::Engine::TimeSpan> usersTimesProgress;

private:
    void CheckRaceFinish(Quorvik::Engine::TimeSpan time);
    void MoveUsers(Quorvik::Engine::TimeSpan now);
    // Times past the session clock (the clock went back) are brought back to it.
    void RewindTimes(Quorvik::Engine::TimeSpan now);
    Quorvik::Engine::TimeSpan UserMinProgressTime(const std::string& uid) const;
    std::string PlayerUid() const;
    Quorvik::Engine::TimeSpan SessionTime() const;
};
