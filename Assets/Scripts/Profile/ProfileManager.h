#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/LevelType.h"
#include "Assets/Scripts/Features/TaskType.h"
#include "Assets/Scripts/Flow/FeatureType.h"
#include "Assets/Scripts/GUI/NewProgressVehicleProposal.h"
#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Runtime/Engine/Profile/ProfileManager.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/EventHandle.h"

class ProfileTrevalo;

// The game's profile manager: the game's profile root, the scene sequences between lobby and
// level, the pause of a level in the background, the feature gate and the daily-task hooks.
class ProfileManager : public Quorvik::Engine::ProfileManager {
public:
    using Action = std::function<void()>;
    // A play sequence's step: the caller calls `done` once its screen is ready; the level starts then.
    using PlayStep = std::function<void(ProfileTrevalo* profile, Action done)>;
    // A progress or restart sequence's step: the caller runs `gameFinal` to start the level.
    using FinalStep = std::function<void(ProfileTrevalo* profile, Action gameFinal)>;

    static inline const Quorvik::Engine::PrefsValue<float> PrefsAdvertisementInterBackground =
        Quorvik::Engine::PrefsValue<>::Float("advertisement.inter.background");
    static inline const Quorvik::Engine::PrefsValue<bool> PrefsInitPresentationVehicles =
        Quorvik::Engine::PrefsValue<>::Bool("proposal.init.presentation.vehicles");
    static inline ::NewProgressVehicleProposal NewProgressVehicleProposal;

    static void WelcomeLobby(PlayStep step);
    static void WelcomeLevel(PlayStep step);
    static void LobbyLevel(LevelType type, int32_t number, PlayStep step);
    static void VictoryLobby(FinalStep step);
    static void VictoryLevel(FinalStep step);
    static void RestartLevel(FinalStep step);
    static void StageLevel(FinalStep step);
    static void RestartLobby(FinalStep step);

    static bool IsFeatureOpen(FeatureType type);
    // Daily-task progress; nothing is counted before the daily quests are open.
    static void UpdateTask(TaskType type, int32_t value);
    static void UpdateTaskSpendMoney(const Quorvik::Engine::CostValue& cost);
    static void UpdateTaskSpendBonus(const Quorvik::Engine::CostValue& cost);
    static void UpdateTaskEarn(const Quorvik::Engine::CostValue& cost);

    bool UpdateUser(Quorvik::Engine::TimeSpan delta) override;
    Profile ProgressUpgrade(const UserPair& user, Profile upgrade) override;

    virtual void Available(const std::string& type, const std::string& uid, std::function<void(bool)> available);
    virtual void Score(const std::string& type, const std::string& uid, int64_t score);
    virtual void Board(const std::string& type, const std::string& uid,
                       std::function<void(std::shared_ptr<Quorvik::Engine::ScoreBoard>)> tourney);
    virtual void Reward(const std::string& type, const std::string& uid,
                        std::function<void(Quorvik::Engine::CostValue)> reward);

    bool IsSequenceRunning() const { return sequenceRunning; }

protected:
    Vantor::Routine LaunchManager() override;
    void StartManager() override;
    void StopManager() override;
    void DestroyManager() override;
    void GameLauncher_OnGameBackground() override;
    void GameLauncher_OnGameForeground() override;
    Profile NewUser() override;
    void FireOnDidPlayUser(Quorvik::Engine::ProfileUser<>* user) override;

    bool startLevelOnForeground = false;
    Quorvik::Engine::DateTime timeSceneOnBackground{};
    bool isAdvertisementInterResetPending = false;

private:
    // The managers of a sequence, or false (nothing done) when either is missing or another
    // sequence still runs.
    static bool Begin(ProfileManager*& manager, class LevelManager*& level);
    static void Play(bool lobby, std::function<void(ProfileTrevalo*, Action)> change, PlayStep step);
    static void Step(bool lobby, bool progress, std::function<void(ProfileTrevalo*, Action)> change, FinalStep step);
    static void CountCost(const Quorvik::Engine::CostValue& cost, const std::pair<int32_t, TaskType>* table, size_t size);
    void Unsubscribe();

    bool sequenceRunning = false;
    std::vector<std::function<void()>> unsubscribe;
};
