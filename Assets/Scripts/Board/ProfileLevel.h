#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/Settings/ElementType.h"
#include "Assets/Scripts/Board/Settings/GoalType.h"
#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Profile/DataLevel.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Builder/IBuilder.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Profile/IProfileProgress.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Events/Event.h"

// The profile item of one board element: its identity from the level code, a car's look, its
// parameters and the flags the board element mirrors.
class ProfileElement : public Quorvik::Engine::ProfileItem {
public:
    using List = std::vector<std::shared_ptr<ProfileElement>>;

    ProfileElement(int32_t uid, ElementType type, GoalType goal, VehicleType vehicle, int32_t param,
                   std::vector<int32_t> intParams);
    static std::shared_ptr<ProfileElement> New(const BuilderSettings::Element& builderElement, VehicleType vehicle);
    // Every element of a board; plain cars take their looks from the garage, and a car found
    // among `previous` by uid keeps its look.
    static List New(const BuilderSettings::Builder& builder, Quorvik::Engine::ProfileUser<void>* user,
                    const List& previous, LevelType levelType);

    int32_t Uid() const { return uid; }
    ElementType Type() const { return type; }
    GoalType Goal() const { return goal; }
    VehicleType Vehicle() const { return vehicle; }
    const std::vector<int32_t>& Params() const { return intParams; }
    int32_t Param() const { return param; }
    void Param(int32_t value) { param = value; }
    bool Live() const { return live; }
    void Live(bool value) { live = value; }
    bool Crash() const { return crash; }
    void Crash(bool value) { crash = value; }
    bool Extinguished() const { return extinguished; }
    void Extinguished(bool value) { extinguished = value; }

    // What a passing car pays; nothing for every other element.
    Quorvik::Engine::CostValue Reward() const;
    // What a counted tap (moves) or a collision (lives) of the element costs.
    int32_t Penalty() const;
    bool IsLevelModeLives() const;

    int32_t uid = 0;
    ElementType type = ElementType::None;
    GoalType goal = GoalType::None;
    VehicleType vehicle = VehicleType::WhiteSedan;
    int32_t param = 0;
    std::vector<int32_t> intParams;
    bool live = true;
    bool crash = false;
    bool extinguished = false;
};

// The profile section of the level being played: which level, its stages, moves or lives left,
// the coins, cups and season points earned, and the elements of the current board. It decides
// whether the level is still playable, completed, lost or waiting for a lucky-box reward.
class ProfileLevel : public Quorvik::Engine::ProfileSegment,
                     public Quorvik::Engine::IBuilderProfile,
                     public Quorvik::Engine::IProfileProgress {
public:
    enum class PlayableState : int32_t { Playable = 0, Completed = 1, Defeated = 2, LuckyBoxPendingReward = 3 };
    using MoneyChange = std::pair<Quorvik::Engine::CostValue, Quorvik::Engine::CostValue>;
    using Callback = std::function<void()>;

    static inline Vantor::Event<ProfileLevel*, MoneyChange> OnMoneyChange;
    static inline Vantor::Event<ProfileLevel*> OnChangeAttempts;
    static inline Vantor::Event<ProfileLevel*> OnRewardAttempts;
    static inline Vantor::Event<ProfileLevel*> OnResetAttempts;
    static inline Vantor::Event<ProfileLevel*, Quorvik::Engine::CostValue> OnRewardLuckyBox;
    static inline Vantor::Event<ProfileLevel*, PlayableState> OnPlayableStateChanged;

    // A level from nothing (the given number) or from its saved number and type name.
    static std::shared_ptr<ProfileLevel> New(Quorvik::Engine::StackLog& log, int32_t number, const int32_t* savedNumber,
                                             const std::string* savedType);

    void CurrentLevel(LevelType levelType, int32_t levelNumber, const Callback& callback);
    void RestartLevel(bool clear, const Callback& callback) { RestartLevel(clear, false, callback); }
    void RestartLevel(bool clear, bool preserveProgress, const Callback& callback);
    void RestartLevelWithBuilder(const std::shared_ptr<BuilderSettings::Builder>& builder, bool clear,
                                 bool preserveProgress, const Callback& callback);
    bool TryStageGenerator(std::string& identity) const;
    bool AdvanceStage();
    void ResetStage() { stageIndex = 0; }

    bool ElementLevel(int32_t elementUid, ProfileElement*& element) const;
    int32_t LevelCarsCount() const;
    int32_t LiveCarsCount() const;

    void PlayerTouch(ProfileElement* element, bool pass, bool penalty);
    void SetMoney(const Quorvik::Engine::CostValue& money);
    int32_t PlayerPenalty(ProfileElement* element);
    int32_t PlayerMixerExtraPenalty();
    int32_t PlayerPenaltyLive(ProfileElement* element);

    bool IsPlayable() const { return !IsCompleted() && !IsDefeated(); }
    bool IsCompleted() const;
    bool IsDefeated() const;
    bool IsDefeatedPedestrians() const { return !IsLivePedestrians(); }
    bool IsDefeatedVehicles() const;
    bool IsDefeatedGasTruck() const { return IsCrashed(ElementType::GasTruck); }
    bool IsDefeatedAmbulance() const { return IsCrashed(ElementType::Ambulance); }
    bool IsDefeatedFireTruck() const { return IsCrashed(ElementType::FireTruck); }
    bool IsLuckyBoxPendingReward() const { return IsCrashed(ElementType::LuckyBox); }
    bool IsLiveVehicles() const;
    bool IsLiveTrains() const;
    bool IsLiveStageVehicles() const;
    bool IsLivePedestrians() const;
    bool IsStageDestinationsExtinguished() const;
    bool IsCrashed(ElementType elementType) const;
    PlayableState GetPlayableState() const;
    void CheckPlayable(bool isForceDefeat);
    void TryFireForcedDefeat(PlayableState state);

    std::shared_ptr<DataLevel> ToData() const;

    void Revive(int32_t moves, int32_t lives);
    // Revives with the moves and lives a coin, ticket or lose-screen offer restores.
    void RewardCoins();
    void RewardTickets();
    void RewardLoseScreenOffer();
    bool TryRewardMoves(int32_t value);
    bool TryRewardLives(int32_t value);
    void ReviveElements();
    void RewardLuckyBox(const Quorvik::Engine::CostValue& reward);
    void Debug_SetMoves(int32_t value);
    // The builder document of the current stage's board (none when it does not read).
    void Settings(std::function<void(Quorvik::Engine::BuilderSettingsEditor*)> callback) override;

    LevelType Type() const { return type; }
    int32_t Number() const override { return number; }
    int32_t MoveAttemptsLeft() const { return moveAttemptsLeft; }
    int32_t MoveAttemptsCar() const { return moveAttemptsCar; }
    int32_t LivesAttemptsMax() const { return livesAttemptsMax; }
    int32_t LivesAttemptsLeft() const { return livesAttemptsLeft; }
    int32_t LivesAttemptsTotal() const { return livesAttemptsTotal; }
    bool IsAttemptsModeLives() const { return isAttemptsModeLives; }
    bool IsAttemptsModeMoves() const { return !isAttemptsModeLives; }
    bool IsFixedCoins() const { return isFixedCoins; }
    int32_t StageIndex() const { return stageIndex; }
    Quorvik::Engine::CostValue Money() const { return Quorvik::Engine::CostValue::New({coins}); }
    Quorvik::Engine::CostValue Cups() const { return Quorvik::Engine::CostValue::New({cups}); }
    Quorvik::Engine::CostValue Season() const { return Quorvik::Engine::CostValue::New({season}); }
    int32_t StageCount() const { return static_cast<int32_t>(generator.size()); }
    bool IsStaged() const { return StageCount() > 1; }
    bool HasNextStage() const { return stageIndex + 1 < StageCount(); }
    bool IsInfinity() const { return moveAttemptsLeft < 0; }
    std::string Category() const override { return levelName; }
    // The analytics word of the level type ("main" for a progress level).
    std::string Identity() const override;
    // "main", "monthly", "hard", "super_hard" (""): a level type's word in the analytics events.
    static std::string IdentityOf(LevelType type);
    // The level's analytics name: the word of its type, and for a monthly level with an active
    // month "_" and that month's identifier.
    std::string LevelNameFromType(LevelType levelType) const;
    const MigrateSetting::LoseScreenReviveConfigJson& ReviveConfig() const {
        return MigrateSetting::LoseScreenReviveConfig();
    }
    // The current stage's builder identity cut to 20 characters, for logs.
    std::string Info() const override;
    const ProfileElement::List& Elements() const { return Items<ProfileElement>(); }

    std::vector<std::string> generator;
    int32_t stageIndex = 0;
    struct SetupReward {
        int32_t cups = 0;
        int32_t coins = 0;
        int32_t season = 0;
    } setupReward;
    int32_t number = 0;
    LevelType type = LevelType::Progress;
    std::string levelName;
    Quorvik::Engine::MoneyValue coins;
    Quorvik::Engine::MoneyValue cups;
    Quorvik::Engine::MoneyValue season;
    bool isFixedCoins = false;
    bool isAttemptsModeLives = false;
    int32_t moveAttemptsMax = 0;
    int32_t moveAttemptsLeft = 0;
    int32_t moveAttemptsCar = 0;
    int32_t livesAttemptsMax = 0;
    int32_t livesAttemptsLeft = 0;
    int32_t livesAttemptsTotal = 0;
    PlayableState playableState = PlayableState::Playable;
    // The current stage's board could not be read: never completed.
    bool isBoardMissing = false;
    // The board of the last restart, which the level scene builds.
    std::shared_ptr<BuilderSettings::Builder> builderBoard;

private:
    // Only the elements of this level take part in the bookkeeping.
    bool Owns(const ProfileElement* element) const;
    template <typename Test>
    bool Any(Test test) const;
    void Apply(const ProgressSettings::LevelSetupValue& setup);
};

template <>
struct Quorvik::Engine::EnumNames<ProfileLevel::PlayableState> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<ProfileLevel::PlayableState> Members[] = {
        {ProfileLevel::PlayableState::Playable, "Playable"},
        {ProfileLevel::PlayableState::Completed, "Completed"},
        {ProfileLevel::PlayableState::Defeated, "Defeated"},
        {ProfileLevel::PlayableState::LuckyBoxPendingReward, "LuckyBoxPendingReward"}};
};
