#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Features/Kinds/TaskType.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/GUI/Proposals/NewProgressVehicleProposal.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Advertisement/AdvertisementConst.h"
#include "Runtime/Engine/Advertisement/AdvertisementUnit.h"
#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/EventHandle.h"

class ProfileBoost;
class ProfileDaily;
class ProfileStatistics;
class ProfileStoreProposal;
class ProfileTrevalo;

// The game's profile manager: the game's profile root, the scene sequences between lobby and
// level, the pause of a level in the background, the feature gate, the daily-task hooks, and
// the advertisement pacing and offer proposals, whose counters belong to the installation.
class ProfileManager : public Quorvik::Engine::ProfileManager {
public:
    using Action = std::function<void()>;
    // A play sequence's step: the caller calls `done` once its screen is ready; the level starts then.
    using PlayStep = std::function<void(ProfileTrevalo* profile, Action done)>;
    // A progress or restart sequence's step: the caller runs `gameFinal` to start the level.
    using FinalStep = std::function<void(ProfileTrevalo* profile, Action gameFinal)>;

    // ---- advertisement pacing and proposals (ProfileManagerAdvertisement.cpp) ----
    using TypesInfo = Quorvik::Engine::AdvertisementConst::TypesInfo;

    static inline const Quorvik::Engine::PrefsValue<Quorvik::Engine::TimeSpan> PrefsAdvertisementInterTime =
        Quorvik::Engine::PrefsValue<>::TimeSpan("advertisement.inter.time");
    static inline const Quorvik::Engine::PrefsValue<int32_t> PrefsAdvertisementInterResults =
        Quorvik::Engine::PrefsValue<>::Int("advertisement.inter.result");
    static inline const Quorvik::Engine::PrefsValue<int32_t> PrefsAdvertisementInter2Inter =
        Quorvik::Engine::PrefsValue<>::Int("advertisement.inter2.inter", nullptr, nullptr, true);
    static inline const Quorvik::Engine::PrefsValue<float> PrefsAdvertisementInterBackground =
        Quorvik::Engine::PrefsValue<>::Float("advertisement.inter.background");
    static inline const Quorvik::Engine::PrefsValue<bool> PrefsInitPresentationVehicles =
        Quorvik::Engine::PrefsValue<>::Bool("proposal.init.presentation.vehicles");
    static inline ::NewProgressVehicleProposal NewProgressVehicleProposal;
    // The no-ads countdown in shown interstitials, and apart from it the main level of the last
    // level-bound no-ads offer.
    static inline const Quorvik::Engine::PrefsValue<int32_t> PrefsProposalsNoAdsInter =
        Quorvik::Engine::PrefsValue<>::Int("proposals.no.ads.inter");
    static inline const Quorvik::Engine::PrefsValue<int32_t> PrefsProposalsNoAdsProgress =
        Quorvik::Engine::PrefsValue<>::Int("proposals.no.ads.progress");
    static inline const Quorvik::Engine::PrefsValue<int32_t> PrefsProposalsStarterVictory =
        Quorvik::Engine::PrefsValue<>::Int("proposals.starter.inter");
    static inline const Quorvik::Engine::PrefsValue<bool> PrefsProposalRateUsValue =
        Quorvik::Engine::PrefsValue<>::Bool("proposals.rate.us.value");
    static inline const Quorvik::Engine::PrefsValue<int32_t> PrefsProposalRateUsVictory =
        Quorvik::Engine::PrefsValue<>::Int("proposals.rate.us.victory");
    static inline const Quorvik::Engine::PrefsValue<int32_t> PrefsProposalBoosterSpeed =
        Quorvik::Engine::PrefsValue<>::Int("proposals.booster.speed");
    static inline const Quorvik::Engine::PrefsValue<int32_t> PrefsProposalDoubleReward =
        Quorvik::Engine::PrefsValue<>::Int("proposals.double.reward");
    static inline const Quorvik::Engine::PrefsValue<int32_t> PrefsProposalFeatureRace =
        Quorvik::Engine::PrefsValue<>::Int("proposals.feature.race");
    static inline const Quorvik::Engine::PrefsValue<int32_t> PrefsProposalPresentationVehicle =
        Quorvik::Engine::PrefsValue<>::Int(::NewProgressVehicleProposal::PrefsCounter);

    // Whether an advertisement of the kind is offered now; the unit is always given, empty when not.
    static bool AdvertisementReward(Quorvik::Engine::AdvertisementUnitReward& unit);
    static bool AdvertisementInter(Quorvik::Engine::AdvertisementUnitInter& unit);
    static bool AdvertisementInterBackground(Quorvik::Engine::AdvertisementUnitInter& unit);
    static bool AdvertisementBanner(Quorvik::Engine::AdvertisementUnitBanner& unit);
    // The unit type names; the statistics section may be absent.
    static TypesInfo TypeRewardDefault(const ProfileStatistics* statistics);
    static TypesInfo TypeInterDefault(const ProfileStatistics* statistics);
    static TypesInfo TypeInterFirst(const ProfileStatistics* statistics);
    static TypesInfo TypeBannerDefault(const ProfileStatistics* statistics);
    static TypesInfo TypeInterExtra();
    static const MigrateSetting::InterstitialConfigJson& InterstitialConfig();
    static void AdvertisementInterReset();
    static void AdvertisementInter2InterReset();
    static void AdvertisementInterBackgroundReset();
    static void LevelVictory();
    static void LevelDefeat();
    static ProfileBoost* GetNoAdsBoost();
    static bool IsNoAdsBoostActive();
    // Each answers whether to offer now; the action, when handed back, is run once the offer was made.
    static bool ProposalNoAds(Action& action);
    static bool ProposalStarter(Action& action);
    static bool ProposalFeatureRace(Action& action);
    static bool ProposalDoubleReward(Action& action);
    static bool ProposalRateUs(std::function<void(int32_t rating)>& action);
    static bool ProposalBoosterSpeed(std::pair<ProfileStoreProposal*, Action>& proposal);
    static bool ProposalDailyReward(ProfileDaily*& daily);
    static bool ProposalNewProgressVehicle(Quorvik::Engine::ProfileUser<>* user, NewProgressVehicleProcess& process);
    static bool ProgressFeatureProposal(FeatureType type);
    static void MeetResetProposalFeature(FeatureType type);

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

    // A manager torn down with its scene, without the launcher's destroy step, leaves no handler behind.
    ~ProfileManager() override { Unsubscribe(); }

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
    // The handlers of the start step.
    void IInter_OnAdvertisement(const TypesInfo& types);
    void IReward_OnAdvertisement();
    void StoreManager_OnPurchaseComplete();
    void StoreManager_OnPurchaseFailure();
    void GUIPopupRateUs_OnRate(int32_t rating);

    bool sequenceRunning = false;
    std::vector<std::function<void()>> unsubscribe;
};
