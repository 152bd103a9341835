#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Profile/Settings/BackgroundMapType.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Setting/SettingAsset.h"
#include "Runtime/Engine/Setting/SettingDev.h"
#include "Runtime/Engine/Values/CostValue.h"

class PelvaneLevelImport;

// Where the game's older remote records and the two hard-mode tracks arrive; the rest of the
// game reads them here. Each record keeps its constructor defaults until a remote value lands.
class MigrateSetting : public Quorvik::Engine::SettingAsset {
public:
    template <typename Self>
    struct Record : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::ImportBundleJsonOf<Self> {
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::PrefsSync; }
    };

    struct DecorConfigJson : Record<DecorConfigJson> {
        static constexpr const char* FullTypeName = "MigrateSetting+DecorConfigJson";
        bool enable = false;
        BackgroundMapType backgroundType = BackgroundMapType::Old;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DecorConfigJson>& table);
    };
    struct DoubleRewardConfigJson : Record<DoubleRewardConfigJson> {
        static constexpr const char* FullTypeName = "MigrateSetting+DoubleRewardConfigJson";
        int32_t rewardStartLevel = 16;
        int32_t rewardPerVictory = 2;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<DoubleRewardConfigJson>& table);
    };
    struct InterstitialConfigJson : Record<InterstitialConfigJson> {
        static constexpr const char* FullTypeName = "MigrateSetting+InterstitialConfigJson";
        int32_t interStartLevel = 10;
        int32_t interPerTime = 60;
        int32_t inter2PerInter = 0;
        int32_t inter2StartLevel = 10;
        int32_t interBackgroundTime = 0;
        bool interBeforeVictory = false;
        bool interAfterVictory = true;
        int32_t inter2RewardStartLevel = 10;
        bool multiplyUnits = false;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<InterstitialConfigJson>& table);
    };
    struct ProgressConfigJson : Record<ProgressConfigJson> {
        static constexpr const char* FullTypeName = "MigrateSetting+ProgressConfigJson";
        static constexpr int32_t FeatureBase = 0;
        static constexpr int32_t FeatureGroupA = 1;
        static constexpr int32_t FeatureGroupB = 2;
        static constexpr int32_t FeatureGroupC = 3;
        int32_t feature = 0;
        bool isMechanicPreviewEnabled = false;
        // A group above 3 falls back to the base sequence.
        void FeatureGroup(int32_t group) { feature = group <= 3 ? group : 0; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ProgressConfigJson>& table);
    };
    struct SpeedBoostConfigJson : Record<SpeedBoostConfigJson> {
        static constexpr const char* FullTypeName = "MigrateSetting+SpeedBoostConfigJson";
        int32_t duration = 0;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SpeedBoostConfigJson>& table);
    };
    struct RewardsConfigJson : Record<RewardsConfigJson> {
        static constexpr const char* FullTypeName = "MigrateSetting+RewardsConfigJson";
        bool adsPopupDefeatPedestrian = false;
        bool adsPopupDefeatLives = false;
        bool adsPopupDefeatMoves = false;
        bool adsPopupDefeatGasTruck = false;
        bool adsPopupDefeatFireTruck = false;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<RewardsConfigJson>& table);
    };
    struct LoseScreenReviveConfigJson : Record<LoseScreenReviveConfigJson> {
        static constexpr const char* FullTypeName = "MigrateSetting+LoseScreenReviveConfigJson";
        int32_t coinsValue = 0;
        int32_t coinsRestoredLives = 0;
        int32_t coinsRestoredMoves = 0;
        int32_t ticketsValue = 0;
        int32_t ticketsRestoredLives = 0;
        int32_t ticketsRestoredMoves = 0;
        Quorvik::Engine::CostValue CoinsReviveCost() const;
        Quorvik::Engine::CostValue TicketsReviveCost() const;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<LoseScreenReviveConfigJson>& table);
    };
    // One hard-mode level row.
    struct LevelSetup : Quorvik::Engine::SettingValue {
        static constexpr const char* FullTypeName = "MigrateSetting+LevelSetup";
        int32_t number = 0;
        std::string levelBuilder;
        int32_t levelTurns = 0;
        int32_t levelCups = 0;
        int32_t levelCoins = 0;
        int32_t levelLives = 0;
        std::string costType;
        int32_t costValue = 0;
        int32_t levelRequired = 0;
        MoneyType rewardType1 = MoneyType::None;
        int32_t rewardValue1 = 0;
        MoneyType rewardType2 = MoneyType::None;
        int32_t rewardValue2 = 0;
        Quorvik::Engine::CostValue Cost() const;
        Quorvik::Engine::CostValue Reward() const;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<LevelSetup>& table);
    };
    // A hard-mode level as the game plays it.
    struct Level {
        int32_t Number = 0;
        int32_t Reference = 0;
        std::string LevelBuilder;
        int32_t LevelTurns = 0;
        int32_t LevelCups = 0;
        int32_t LevelCoins = 0;
        int32_t LevelLives = 0;
        int32_t LevelRequired = 0;
        Quorvik::Engine::CostValue Cost;
        Quorvik::Engine::CostValue Reward;
        static Level New(const LevelSetup& setup);
    };

    Quorvik::Engine::SettingValue::Object<DecorConfigJson> decor;
    Quorvik::Engine::SettingValue::Object<DoubleRewardConfigJson> doubleReward;
    Quorvik::Engine::SettingValue::Object<InterstitialConfigJson> interstitial;
    Quorvik::Engine::SettingValue::Object<ProgressConfigJson> progress;
    Quorvik::Engine::SettingValue::Object<SpeedBoostConfigJson> speedBoost;
    Quorvik::Engine::SettingValue::Object<RewardsConfigJson> rewards;
    Quorvik::Engine::SettingValue::Object<LoseScreenReviveConfigJson> loseScreenRevive;
    Quorvik::Engine::SettingValue::Array<LevelSetup> levelsBasic;
    Quorvik::Engine::SettingValue::Array<LevelSetup> levelsSuper;

    static bool RegisterTypes();

    static const DecorConfigJson& DecorConfig();
    static const DoubleRewardConfigJson& DoubleRewardConfig();
    static const InterstitialConfigJson& InterstitialConfig();
    static const ProgressConfigJson& ProgressConfig();
    static const SpeedBoostConfigJson& SpeedBoostConfig();
    static const RewardsConfigJson& RewardsConfig();
    static const LoseScreenReviveConfigJson& LoseScreenReviveConfig();
    static const std::vector<LevelSetup>& LevelsHardBasic();
    static const std::vector<LevelSetup>& LevelsHardSuper();
    // The records as the developer menu edits them in debug builds.
    static Quorvik::Engine::SettingDev<DecorConfigJson> DevDecorConfig();
    static Quorvik::Engine::SettingDev<ProgressConfigJson> DevProgressConfig();

    static std::vector<LevelSetup> LevelsHard(LevelType type);
    static int32_t HardOverflowRequirementStep(LevelType type);
    static bool LevelsHardRepeatSetup(LevelType type, int32_t number, Level& level);
    static std::vector<Level> LevelsHardRepeated(LevelType type, int32_t start, int32_t finish);

    void ImportBundle(const Quorvik::Engine::ISettingBundle& bundle) override;
    void ImportConfig(const Quorvik::Engine::ISettingConfig& config) override;

    std::string SettingsType() override { return "MigrateSetting"; }

protected:
    void SettingsMembers(Members& members) override;
};

// The publisher integration's reading of its downloaded hard-mode order into the basic and the
// super tracks; none when its link holds no text (defined with the integration).
std::function<bool(std::vector<MigrateSetting::LevelSetup>&)> PelvaneHardBasic(
    const std::shared_ptr<PelvaneLevelImport>& import);
std::function<bool(std::vector<MigrateSetting::LevelSetup>&)> PelvaneHardSuper(
    const std::shared_ptr<PelvaneLevelImport>& import);
