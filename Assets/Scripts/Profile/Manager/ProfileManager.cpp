/*
 * Runs the game's player profile on top of the engine's manager: it launches and stops with it,
 * swaps out saves that are too old, and carries the player between lobby and levels. A move nests
 * three steps: the level manager's game sequence opens, the engine's profile sequence runs inside
 * it, and the profile change is made before the scene's own continuation is called. One flag
 * shared by these moves lets a single sequence run at a time, and it falls just before the
 * caller's last step. The rest answers from profile sections, counting money and bonuses towards
 * daily tasks and serving score board requests from the leaderboard, and falls back to a plain
 * answer when a section is absent.
 */
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"

#include <iterator>

#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/ProfilePopups.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/TaskProgress.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Network/IDatabaseManager.h"
#include "Runtime/Engine/Store/StoreManager.h"

using Quorvik::Engine::AdvertisementManager;
using Quorvik::Engine::App;
using Quorvik::Engine::CostValue;
using Quorvik::Engine::DateGlobal;
using Quorvik::Engine::DateUtils;
using Quorvik::Engine::GameLauncher;
using Quorvik::Engine::MoneyValue;
using Quorvik::Engine::ProfileUser;
using Quorvik::Engine::ScoreBoard;
using Quorvik::Engine::StoreItemPurchase;
using Quorvik::Engine::StoreManager;
using Quorvik::Engine::StorePurchaseFailure;
using Quorvik::Engine::StringExtension;
using Quorvik::Engine::TimeSpan;
using Quorvik::Engine::Version;

namespace {

// Gives null for a null profile or one of another class, so the sequences test the result before
// they change the profile. The caller's last step gets it untested and may be handed null.
ProfileTrevalo* Root(ProfileUser<>* profile) { return dynamic_cast<ProfileTrevalo*>(profile); }

// Lets static methods read a section without a manager instance. The pointer starts as null, so a
// section that is not found reads as null and callers must test it.
template <typename T>
T* Section() {
    T* value = nullptr;
    Quorvik::Engine::ProfileManager::Segment(value);
    return value;
}

// Each table pairs a money type with the task it feeds. Spending is split in two: coins and
// tickets count as money, hints and sirens as bonus, while earning covers all four in one table.
constexpr std::pair<int32_t, TaskType> SpendMoney[] = {{static_cast<int32_t>(MoneyType::Coins), TaskType::SpendCoins},
                                                       {static_cast<int32_t>(MoneyType::Tickets), TaskType::SpendTickets}};
constexpr std::pair<int32_t, TaskType> SpendBonus[] = {{static_cast<int32_t>(MoneyType::Hints), TaskType::SpendHints},
                                                       {static_cast<int32_t>(MoneyType::Sirens), TaskType::SpendSirens}};
constexpr std::pair<int32_t, TaskType> Earn[] = {{static_cast<int32_t>(MoneyType::Coins), TaskType::EarnCoins},
                                                 {static_cast<int32_t>(MoneyType::Tickets), TaskType::EarnTickets},
                                                 {static_cast<int32_t>(MoneyType::Hints), TaskType::EarnHints},
                                                 {static_cast<int32_t>(MoneyType::Sirens), TaskType::EarnSirens}};

}  // namespace

// ---- lifecycle ----

Vantor::Routine ProfileManager::LaunchManager() {
    // State left from an earlier run is cleared before the engine's launch is awaited, so a stale
    // flag can neither restart a level nor block the first sequence.
    timeSceneOnBackground = {};
    startLevelOnForeground = false;
    sequenceRunning = false;
    PrefsAdvertisementInterBackground.Value(0.0f);
    co_await Quorvik::Engine::ProfileManager::LaunchManager();
}

void ProfileManager::StartManager() {
    Quorvik::Engine::ProfileManager::StartManager();
    // A second start without a stop would otherwise leave the old handlers attached, because the
    // assignment below overwrites the list that can remove them, and every event would then be
    // handled twice.
    Unsubscribe();
    auto& inter = AdvertisementManager::IInter::OnAdvertisement();
    // The handlers hold a bare pointer to this manager, so they must be removed before it dies.
    // Both the stop and the destroy paths do so.
    const auto interHandle = inter.Add([this](AdvertisementManager*, const TypesInfo& types, const std::string&) {
        IInter_OnAdvertisement(types);
    });
    auto& reward = AdvertisementManager::IReward::OnAdvertisement();
    const auto rewardHandle =
        reward.Add([this](AdvertisementManager*, const TypesInfo&, const std::string&, bool) { IReward_OnAdvertisement(); });
    auto& complete = StoreManager::OnPurchaseComplete();
    const auto completeHandle = complete.Add([this](const StoreItemPurchase&) { StoreManager_OnPurchaseComplete(); });
    auto& failure = StoreManager::OnPurchaseFailure();
    const auto failureHandle = failure.Add([this](const StorePurchaseFailure&) { StoreManager_OnPurchaseFailure(); });
    const auto rateHandle = ProfilePopups::OnRate.Add([this](int32_t rating) { GUIPopupRateUs_OnRate(rating); });
    // Each entry keeps the event and the handle it got from it, so removal needs no further state.
    // A new subscription needs its own entry here.
    unsubscribe = {[&inter, interHandle] { inter.Remove(interHandle); },
                   [&reward, rewardHandle] { reward.Remove(rewardHandle); },
                   [&complete, completeHandle] { complete.Remove(completeHandle); },
                   [&failure, failureHandle] { failure.Remove(failureHandle); },
                   [rateHandle] { ProfilePopups::OnRate.Remove(rateHandle); }};
}

// Clearing the list makes a repeated call harmless, which matters when a stop is followed by a
// destroy.
void ProfileManager::Unsubscribe() {
    for (const auto& remove : unsubscribe) remove();
    unsubscribe.clear();
}

void ProfileManager::StopManager() {
    Unsubscribe();
    Quorvik::Engine::ProfileManager::StopManager();
}

void ProfileManager::DestroyManager() {
    Unsubscribe();
    startLevelOnForeground = false;
    sequenceRunning = false;
    Quorvik::Engine::ProfileManager::DestroyManager();
}

// Profiles made here are of the class that Root casts to, which is what lets the profile changes
// below run on them.
ProfileManager::Profile ProfileManager::NewUser() { return std::make_shared<ProfileTrevalo>(); }

bool ProfileManager::UpdateUser(TimeSpan delta) {
    const bool updated = Quorvik::Engine::ProfileManager::UpdateUser(delta);
    // The mark of a shown advertisement is taken by the next update, whatever the update did.
    if (isAdvertisementInterResetPending) {
        // Lowered before the call, so a mark raised during the reset is kept for the next update.
        isAdvertisementInterResetPending = false;
        AdvertisementInterReset();
    }
    return updated;
}

// The engine's step runs on each call, but the vehicle proposals are set up once: the stored flag
// is raised after Init and turns later calls away.
void ProfileManager::FireOnDidPlayUser(ProfileUser<>* user) {
    Quorvik::Engine::ProfileManager::FireOnDidPlayUser(user);
    if (PrefsInitPresentationVehicles.Value()) return;
    NewProgressVehicleProposal.Init(user);
    PrefsInitPresentationVehicles.Value(true);
}

// Replaces a save older than 1.0.0 with a new profile for the same user. For example, 0.9.5 is
// replaced, while 1.0.0 goes on to the engine's upgrade, as do a null profile and a version that
// cannot be parsed.
ProfileManager::Profile ProfileManager::ProgressUpgrade(const UserPair& user, Profile upgrade) {
    Version oldest;
    Version version;
    if (upgrade && StringExtension::ExtTryToVersion("1.0.0", oldest) &&
        StringExtension::ExtTryToVersion(upgrade->Version(), version) && version < oldest) {
        Profile fresh = NewUser();
        fresh->Init(user.first, user.second);
        Warning("Repair progress early " + user.first);
        // The old save is dropped from play, not from the device: the next save keeps it aside.
        Quorvik::Engine::IDatabaseManager::DamageUser(user.first);
        return fresh;
    }
    return Quorvik::Engine::ProfileManager::ProgressUpgrade(user, std::move(upgrade));
}

// ---- background ----

void ProfileManager::GameLauncher_OnGameBackground() {
    auto* level = GameLauncher::Manager<::LevelManager>();
    // Only a level that is playing and not paused is stopped and marked. A level the player had
    // already paused raises no mark, so the return to the foreground does not start it by itself.
    if (App::Platform().IsRuntime() && level && level->IsPlaying() && !level->IsPause()) {
        level->StopLevel();
        startLevelOnForeground = true;
    }
    Quorvik::Engine::ProfileManager::GameLauncher_OnGameBackground();
    if (IsUserLoad()) timeSceneOnBackground = DateGlobal::UtcNow();
}

void ProfileManager::GameLauncher_OnGameForeground() {
    // A reference that turns false once the component is destroyed. Members may be touched after
    // the engine's step only when it still holds.
    Vantor::Ref<Vantor::Component> self(this);
    Quorvik::Engine::ProfileManager::GameLauncher_OnGameForeground();
    // The engine's step may have restarted the game and destroyed this manager.
    if (!self) return;
    auto* level = GameLauncher::Manager<::LevelManager>();
    // The mark is lowered only when the level is really started. Without a level manager it stays
    // up for a later return.
    if (App::Platform().IsRuntime() && level && startLevelOnForeground) {
        level->StartLevel();
        startLevelOnForeground = false;
    }
    if (IsUserLoad()) {
        // Stores the seconds spent away: leaving at 12:00:00 and returning at 12:00:30 gives 30.
        PrefsAdvertisementInterBackground.Value(DateUtils::ExtFloatSeconds(DateGlobal::UtcNow() - timeSceneOnBackground));
    }
}

// ---- sequences ----

bool ProfileManager::Begin(ProfileManager*& manager, ::LevelManager*& level) {
    // Takes the sequence flag, and does so only when both managers exist and no other sequence
    // runs. On false the caller must leave without starting anything, and its step is not called.
    // After true, the sequence has to reach its end to lower the flag; otherwise it stays up until
    // a launch or a destroy.
    manager = GameLauncher::Manager<ProfileManager>();
    level = GameLauncher::Manager<::LevelManager>();
    if (!manager || !level) return false;
    if (manager->sequenceRunning) {
        manager->Error("Check logic: a profile sequence started while another runs");
        return false;
    }
    manager->sequenceRunning = true;
    return true;
}

void ProfileManager::Play(bool lobby, std::function<void(ProfileTrevalo*, Action)> change, PlayStep step) {
    ProfileManager* manager = nullptr;
    ::LevelManager* level = nullptr;
    if (!Begin(manager, level)) return;
    // The callbacks below may outlive the manager, so they hold this checked reference and not the
    // bare pointer.
    Vantor::Ref<ProfileManager> self(manager);
    auto game = [self, change, step](std::function<void(ProfileUser<>*, std::function<void(Action)>)> next) {
        if (!self) return;
        // Order inside: the profile change, then next to go on with the game, then the flag, then
        // the caller's step, then done. Each link starts the following one by its callback, so a
        // change that does not call its action stops the chain there.
        self->PlaySequence([self, change, step, next](ProfileUser<>* profile, Done done) {
            auto load = [self, profile, step, next, done] {
                next(profile, [self, profile, step, done](Action gameFinal) {
                    // Lowered before the step, so the step may itself begin another sequence.
                    if (self) self->sequenceRunning = false;
                    if (!step) return done(gameFinal);
                    // The step receives an action that hands the game's final action to done. It
                    // must call that action for the profile sequence to finish.
                    step(Root(profile), [done, gameFinal] { done(gameFinal); });
                });
            };
            // Without a change, or with a profile of another class, the chain goes straight on, so
            // the scene still loads.
            if (change && Root(profile)) return change(Root(profile), load);
            load();
        });
    };
    if (lobby) level->GameSequence<ProfileUser<>, ProfileStatistics>(game);
    else level->GameSequence<ProfileUser<>, ProfileLevel>(game);
}

// Works like Play for leaving a level, with one more stage: the profile sequence first gets the
// closing work through stepDone, and that work ends by calling finish. Here the caller's step is
// handed the game's final action itself and is responsible for running it.
void ProfileManager::Step(bool lobby, bool progress, std::function<void(ProfileTrevalo*, Action)> change,
                          FinalStep step) {
    ProfileManager* manager = nullptr;
    ::LevelManager* level = nullptr;
    if (!Begin(manager, level)) return;
    Vantor::Ref<ProfileManager> self(manager);
    auto game = [self, progress, change, step](std::function<void(ProfileUser<>*, std::function<void(Action)>)> next) {
        if (!self) return;
        auto profileStep = [self, change, step, next](ProfileUser<>* profile, StepDone stepDone) {
            auto close = [self, profile, step, next, stepDone] {
                stepDone([self, profile, step, next](Done finish) {
                    next(profile, [self, profile, step, finish](Action gameFinal) {
                        finish([self, profile, step, gameFinal] {
                            if (self) self->sequenceRunning = false;
                            // With no step the final action is run here, and an empty one is
                            // skipped, since calling an empty std::function throws.
                            if (step) step(Root(profile), gameFinal);
                            else if (gameFinal) gameFinal();
                        });
                    });
                });
            };
            if (change && Root(profile)) return change(Root(profile), close);
            close();
        };
        // Victories take the progress sequence. Restarts and the next stage take the restart one.
        if (progress) self->ProgressSequence(profileStep);
        else self->RestartSequence(profileStep);
    };
    if (lobby) level->GameSequence<ProfileUser<>, ProfileStatistics>(game);
    else level->GameSequence<ProfileUser<>, ProfileLevel>(game);
}

// The lobby needs no change to the profile, so the null change sends Play directly to loading.
void ProfileManager::WelcomeLobby(PlayStep step) { Play(true, nullptr, std::move(step)); }

void ProfileManager::WelcomeLevel(PlayStep step) {
    Play(false,
         [](ProfileTrevalo* profile, Action done) {
             const ProfileStatistics* statistics = profile->Segment<ProfileStatistics>();
             // Enters the level the player has reached, or level 1 when the profile has no
             // statistics.
             profile->Current(LevelType::Progress, statistics ? statistics->LevelsProgression() : 1, done);
         },
         std::move(step));
}

void ProfileManager::LobbyLevel(LevelType type, int32_t number, PlayStep step) {
    Play(false, [type, number](ProfileTrevalo* profile, Action done) { profile->Current(type, number, done); },
         std::move(step));
}

void ProfileManager::VictoryLobby(FinalStep step) {
    Step(true, true, [](ProfileTrevalo* profile, Action done) { profile->Victory(done); }, std::move(step));
}

void ProfileManager::VictoryLevel(FinalStep step) {
    Step(false, true,
         [](ProfileTrevalo* profile, Action done) {
             // The next level is chosen inside Victory's callback, so the progression is read
             // after the victory is done and not before it.
             profile->Victory([profile, done] {
                 const ProfileStatistics* statistics = profile->Segment<ProfileStatistics>();
                 profile->Current(LevelType::Progress, statistics ? statistics->LevelsProgression() : 1, done);
             });
         },
         std::move(step));
}

void ProfileManager::RestartLevel(FinalStep step) {
    // The first argument of Restart tells where the player goes: false stays in the level, true,
    // as in RestartLobby, returns to the lobby.
    Step(false, false, [](ProfileTrevalo* profile, Action done) { profile->Restart(false, done); }, std::move(step));
}

void ProfileManager::StageLevel(FinalStep step) {
    Step(false, false, [](ProfileTrevalo* profile, Action done) { profile->NextStage(done); }, std::move(step));
}

void ProfileManager::RestartLobby(FinalStep step) {
    Step(true, false, [](ProfileTrevalo* profile, Action done) { profile->Restart(true, done); }, std::move(step));
}

// ---- feature gate and task hooks ----

bool ProfileManager::IsFeatureOpen(FeatureType type) {
    const ProfileStatistics* statistics = Section<ProfileStatistics>();
    if (!statistics) return false;
    ProgressSettings::MeetValue meet;
    if (!ProgressSettings::MeetFeature(type, meet)) return false;
    // Features are bit flags, and comparing with the whole mask demands every bit: if type is 6
    // and the open set is 2, the result is 2 and the test fails.
    if ((ProgressSettings::OpenFeature(statistics->LevelsProgression()) & type) != type) return false;
    if (meet.presentation != PresentationType::None) return true;
    return (statistics->SeenFeature() & type) == type;
}

void ProfileManager::UpdateTask(TaskType type, int32_t value) {
    ProfileTasks* tasks = Section<ProfileTasks>();
    if (!tasks || !IsFeatureOpen(FeatureType::DailyQuests)) return;
    tasks->UpdateTask(type, value);
}

// Feeds each non-empty part of a cost to the tasks paired with its type and ignores types the
// table lacks. A cost of 100 coins and 2 hints sent through SpendMoney advances the coins task
// alone; the hints need the SpendBonus table. The feature gate is tested once for the whole cost,
// so the section is called directly and not through UpdateTask.
void ProfileManager::CountCost(const CostValue& cost, const std::pair<int32_t, TaskType>* table, size_t size) {
    if (cost.IsEmpty() || !IsFeatureOpen(FeatureType::DailyQuests)) return;
    ProfileTasks* tasks = Section<ProfileTasks>();
    if (!tasks) return;
    for (const MoneyValue& money : cost.Values()) {
        if (money.IsEmpty()) continue;
        const auto type = static_cast<int32_t>(money.Type<MoneyType>());
        for (size_t i = 0; i < size; ++i)
            if (table[i].first == type) tasks->UpdateTask(table[i].second, money.Precision());
    }
}

// The array becomes a pointer when passed, so its length travels with it.
void ProfileManager::UpdateTaskSpendMoney(const CostValue& cost) { CountCost(cost, SpendMoney, std::size(SpendMoney)); }

void ProfileManager::UpdateTaskSpendBonus(const CostValue& cost) { CountCost(cost, SpendBonus, std::size(SpendBonus)); }

void ProfileManager::UpdateTaskEarn(const CostValue& cost) { CountCost(cost, Earn, std::size(Earn)); }

// These forward to the static hooks, so progress reported this way passes the same daily quests
// gate.
void TaskProgress::Update(TaskType type, int32_t value) { ProfileManager::UpdateTask(type, value); }

void TaskProgress::Earn(const CostValue& cost) { ProfileManager::UpdateTaskEarn(cost); }

// ---- score boards ----

void ProfileManager::Available(const std::string& type, const std::string& uid, std::function<void(bool)> available) {
    ProfileLeaderboard* leaderboard = nullptr;
    // The callback is answered in every case, with false when there is no leaderboard section, so
    // a caller is not left waiting.
    const bool open = TrySegment(leaderboard) && leaderboard->AvailableBoard(type, uid);
    if (available) available(open);
}

void ProfileManager::Score(const std::string&, const std::string& uid, int64_t score) {
    ProfileLeaderboard* leaderboard = nullptr;
    if (!TrySegment(leaderboard)) return;
    // The score is sent with the profile's session time, or zero when no user is loaded. Without
    // the section the score is dropped.
    leaderboard->UpdateScore(uid, userProfile ? userProfile->TimeSessions() : TimeSpan::zero(), score);
}

void ProfileManager::Board(const std::string& type, const std::string&,
                           std::function<void(std::shared_ptr<ScoreBoard>)> tourney) {
    ProfileLeaderboard* leaderboard = nullptr;
    std::shared_ptr<ScoreBoard> board;
    // The board is handed over only when its type is the one asked for. With no section, no board
    // or another type, the callback gets null and must test for it.
    if (TrySegment(leaderboard) && leaderboard->leaderBoard && leaderboard->leaderBoard->Type() == type)
        board = leaderboard->leaderBoard;
    if (tourney) tourney(board);
}

void ProfileManager::Reward(const std::string&, const std::string& uid, std::function<void(CostValue)> reward) {
    ProfileLeaderboard* leaderboard = nullptr;
    CostValue claimed = CostValue::None;
    // Reset on failure, so anything a refused claim wrote into the value is not paid out.
    if (!TrySegment(leaderboard) || !leaderboard->RewardClaim(uid, claimed)) claimed = CostValue::None;
    if (reward) reward(claimed);
}
