/*
 * Holds remotely tuned configuration groups and the two hard-mode level tracks, and extends those
 * tracks past their last authored row. ImportBundle fills the JSON groups and ImportConfig the
 * level lists; the static getters then read them through the shared Read helper.
 * LevelsHardRepeated asks LevelsHardRepeatSetup for one number after another, which finds the
 * authored row to reuse and works out the level requirement. LevelsHard picks the track for both,
 * so a level type it does not know has no levels.
 */
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"

#include <limits>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Setting/SettingDev.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Core/Type.h"

using namespace Quorvik::Engine;

namespace {
// Common path of the getters: the callable picks a member of the asset and the result is passed on
// by reference, without a copy.
template <typename F>
const auto& Read(F field) {
    return SettingAsset::SettingsValue<MigrateSetting>(field, SettingAsset::CodeType::Local);
}
}  // namespace

// In these tables the text is the JSON key and the pointer is the member it fills. Renaming a
// member is harmless as long as its text stays the same.
void MigrateSetting::DecorConfigJson::JsonFields(JsonAttribute::Table<DecorConfigJson>& t) {
    t.Json("enable", &DecorConfigJson::enable);
    t.Json<JsonEnum<BackgroundMapType>>("backgroundType", &DecorConfigJson::backgroundType);
}
void MigrateSetting::DoubleRewardConfigJson::JsonFields(JsonAttribute::Table<DoubleRewardConfigJson>& t) {
    t.Json("rewardStartLevel", &DoubleRewardConfigJson::rewardStartLevel);
    t.Json("rewardPerVictory", &DoubleRewardConfigJson::rewardPerVictory);
}
void MigrateSetting::InterstitialConfigJson::JsonFields(JsonAttribute::Table<InterstitialConfigJson>& t) {
    t.Json("interStartLevel", &InterstitialConfigJson::interStartLevel);
    t.Json("interPerTime", &InterstitialConfigJson::interPerTime);
    t.Json("inter2PerInter", &InterstitialConfigJson::inter2PerInter);
    t.Json("inter2StartLevel", &InterstitialConfigJson::inter2StartLevel);
    t.Json("interBackgroundTime", &InterstitialConfigJson::interBackgroundTime);
    t.Json("interBeforeVictory", &InterstitialConfigJson::interBeforeVictory);
    t.Json("interAfterVictory", &InterstitialConfigJson::interAfterVictory);
    t.Json("inter2RewardStartLevel", &InterstitialConfigJson::inter2RewardStartLevel);
    t.Json("multiplyUnits", &InterstitialConfigJson::multiplyUnits);
}
void MigrateSetting::ProgressConfigJson::JsonFields(JsonAttribute::Table<ProgressConfigJson>& t) {
    t.Json("feature", &ProgressConfigJson::feature);
    t.Json("isMechanicPreviewEnabled", &ProgressConfigJson::isMechanicPreviewEnabled);
}
void MigrateSetting::SpeedBoostConfigJson::JsonFields(JsonAttribute::Table<SpeedBoostConfigJson>& t) {
    t.Json("duration", &SpeedBoostConfigJson::duration);
}
void MigrateSetting::RewardsConfigJson::JsonFields(JsonAttribute::Table<RewardsConfigJson>& t) {
    t.Json("adsPopupDefeatPedestrian", &RewardsConfigJson::adsPopupDefeatPedestrian);
    t.Json("adsPopupDefeatLives", &RewardsConfigJson::adsPopupDefeatLives);
    t.Json("adsPopupDefeatMoves", &RewardsConfigJson::adsPopupDefeatMoves);
    t.Json("adsPopupDefeatGasTruck", &RewardsConfigJson::adsPopupDefeatGasTruck);
    t.Json("adsPopupDefeatFireTruck", &RewardsConfigJson::adsPopupDefeatFireTruck);
}
void MigrateSetting::LoseScreenReviveConfigJson::JsonFields(JsonAttribute::Table<LoseScreenReviveConfigJson>& t) {
    t.Json("coinsValue", &LoseScreenReviveConfigJson::coinsValue);
    t.Json("coinsRestoredLives", &LoseScreenReviveConfigJson::coinsRestoredLives);
    t.Json("coinsRestoredMoves", &LoseScreenReviveConfigJson::coinsRestoredMoves);
    t.Json("ticketsValue", &LoseScreenReviveConfigJson::ticketsValue);
    t.Json("ticketsRestoredLives", &LoseScreenReviveConfigJson::ticketsRestoredLives);
    t.Json("ticketsRestoredMoves", &LoseScreenReviveConfigJson::ticketsRestoredMoves);
}
void MigrateSetting::LevelSetup::JsonFields(JsonAttribute::Table<LevelSetup>& t) {
    t.Json("number", &LevelSetup::number);
    t.Json("levelBuilder", &LevelSetup::levelBuilder);
    t.Json("levelTurns", &LevelSetup::levelTurns);
    t.Json("levelCups", &LevelSetup::levelCups);
    t.Json("levelCoins", &LevelSetup::levelCoins);
    t.Json("levelLives", &LevelSetup::levelLives);
    t.Json("costType", &LevelSetup::costType);
    t.Json("costValue", &LevelSetup::costValue);
    t.Json("levelRequired", &LevelSetup::levelRequired);
    t.Json<JsonEnum<MoneyType>>("rewardType1", &LevelSetup::rewardType1);
    t.Json("rewardValue1", &LevelSetup::rewardValue1);
    t.Json<JsonEnum<MoneyType>>("rewardType2", &LevelSetup::rewardType2);
    t.Json("rewardValue2", &LevelSetup::rewardValue2);
}

CostValue MigrateSetting::LoseScreenReviveConfigJson::CoinsReviveCost() const {
    return CostValue::New({MoneyValue::New(MoneyType::Coins, coinsValue)});
}
CostValue MigrateSetting::LoseScreenReviveConfigJson::TicketsReviveCost() const {
    return CostValue::New({MoneyValue::New(MoneyType::Tickets, ticketsValue)});
}
CostValue MigrateSetting::LevelSetup::Cost() const { return CostValue::New({MoneyValue::New(costType, costValue)}); }
// Both reward slots go into one value, in the order 1 then 2.
CostValue MigrateSetting::LevelSetup::Reward() const {
    return CostValue::New({MoneyValue::New(rewardType1, rewardValue1), MoneyValue::New(rewardType2, rewardValue2)});
}

MigrateSetting::Level MigrateSetting::Level::New(const LevelSetup& setup) {
    // Filled by position, so the order must follow the members of Level; swapping two numbers
    // would still compile. The row number goes in twice, and LevelsHardRepeatSetup later replaces
    // just Number, so the other copy still tells which authored row was used.
    return {setup.number,    setup.number,        setup.levelBuilder, setup.levelTurns, setup.levelCups,
            setup.levelCoins, setup.levelLives,   setup.levelRequired, setup.Cost(),    setup.Reward()};
}

bool MigrateSetting::RegisterTypes() {
    // Runs the registration on the first call and keeps its result for later ones.
    static const bool once = [] {
        return SettingAsset::Register<MigrateSetting>("MigrateSetting", "MigrateSetting");
    }();
    return once;
}

void MigrateSetting::SettingsMembers(Members& m) {
    // These member names differ from the bundle keys: the same group is "decor" here and
    // "decor_config" in ImportBundle.
    m.emplace_back("decor", &decor);
    m.emplace_back("doubleReward", &doubleReward);
    m.emplace_back("interstitial", &interstitial);
    m.emplace_back("progress", &progress);
    m.emplace_back("speedBoost", &speedBoost);
    m.emplace_back("rewards", &rewards);
    m.emplace_back("loseScreenRevive", &loseScreenRevive);
    m.emplace_back("levelsBasic", &levelsBasic);
    m.emplace_back("levelsSuper", &levelsSuper);
    SettingAsset::SettingsMembers(m);
}

// Writes one static getter per use, with a lambda that picks the named member. A type with a comma
// outside parentheses, such as std::map<int, int>, would be split into two macro arguments, so
// give it an alias first.
#define MIGRATE_VALUE(Type, Name, field) \
    const Type& MigrateSetting::Name() { return Read([](MigrateSetting& a) -> auto& { return a.field; }); }
MIGRATE_VALUE(MigrateSetting::DecorConfigJson, DecorConfig, decor)
MIGRATE_VALUE(MigrateSetting::DoubleRewardConfigJson, DoubleRewardConfig, doubleReward)
MIGRATE_VALUE(MigrateSetting::InterstitialConfigJson, InterstitialConfig, interstitial)
MIGRATE_VALUE(MigrateSetting::ProgressConfigJson, ProgressConfig, progress)
MIGRATE_VALUE(MigrateSetting::SpeedBoostConfigJson, SpeedBoostConfig, speedBoost)
MIGRATE_VALUE(MigrateSetting::RewardsConfigJson, RewardsConfig, rewards)
MIGRATE_VALUE(MigrateSetting::LoseScreenReviveConfigJson, LoseScreenReviveConfig, loseScreenRevive)
MIGRATE_VALUE(std::vector<MigrateSetting::LevelSetup>, LevelsHardBasic, levelsBasic)
MIGRATE_VALUE(std::vector<MigrateSetting::LevelSetup>, LevelsHardSuper, levelsSuper)
#undef MIGRATE_VALUE

SettingDev<MigrateSetting::DecorConfigJson> MigrateSetting::DevDecorConfig() { return SettingDev<>::ExtDev(DecorConfig()); }
SettingDev<MigrateSetting::ProgressConfigJson> MigrateSetting::DevProgressConfig() {
    return SettingDev<>::ExtDev(ProgressConfig());
}

// Returns a copy of the rows, which the caller must hold while pointing into it. Level types other
// than the two hard modes give an empty list.
std::vector<MigrateSetting::LevelSetup> MigrateSetting::LevelsHard(LevelType type) {
    if (type == LevelType::HardmodeSuper) return LevelsHardSuper();
    if (type == LevelType::HardmodeBasic) return LevelsHardBasic();
    return {};
}

// Amount added to the required level for each number past the end of the track; 0 would keep the
// requirement flat.
int32_t MigrateSetting::HardOverflowRequirementStep(LevelType type) {
    if (type == LevelType::HardmodeBasic) return 15;
    if (type == LevelType::HardmodeSuper) return 1;
    return 0;
}

bool MigrateSetting::LevelsHardRepeatSetup(LevelType type, int32_t number, Level& level) {
    // Clears the output first, so a false result leaves a default level and not the caller's
    // earlier one.
    level = Level();
    const std::vector<LevelSetup> rows = LevelsHard(type);
    // Must come before back(), which is undefined on an empty vector.
    if (rows.empty()) return false;
    const LevelSetup& last = rows.back();
    // The last row is taken as the end of the track, so the rows are expected in rising order of
    // number.
    const int32_t maxNumber = last.number;
    // A track whose last row is below 1 has nothing to repeat.
    if (number > maxNumber && maxNumber < 1) return false;
    // Numbers within the track stand for themselves. Beyond it, the remainder plus 1 stays between
    // 1 and maxNumber: with maxNumber 50, number 51 reuses row 2, 99 row 50 and 100 row 1.
    const int32_t row = number <= maxNumber ? number : static_cast<int32_t>(int64_t{number} % maxNumber + 1);
    const LevelSetup* found = nullptr;
    // Matches by the row's own number and not by its index. The first of two equal numbers wins,
    // and a gap in the numbering makes the call return false.
    for (const LevelSetup& setup : rows) {
        if (setup.number == row) {
            found = &setup;
            break;
        }
    }
    if (found == nullptr) return false;
    int64_t requirement = found->levelRequired;
    if (number > maxNumber) {
        // Counts on from the last row's requirement, not from that of the reused row. If the last
        // basic row is 50 and requires 300, number 52 requires 300 + 2 * 15 = 330. The sum is done
        // in 64 bits because the product can exceed 32.
        requirement = static_cast<int64_t>(last.levelRequired) +
                      (static_cast<int64_t>(number) - maxNumber) * HardOverflowRequirementStep(type);
        // Limits the sum before it is narrowed below, so a huge number ends at the largest int32_t
        // and does not wrap to a negative requirement.
        requirement = std::clamp<int64_t>(requirement, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max());
    }
    // The copy has to come first, since it sets both fields replaced below. Builder, turns, cost
    // and reward remain those of the reused row.
    level = Level::New(*found);
    level.Number = number;
    level.LevelRequired = static_cast<int32_t>(requirement);
    return true;
}

std::vector<MigrateSetting::Level> MigrateSetting::LevelsHardRepeated(LevelType type, int32_t start, int32_t finish) {
    std::vector<Level> levels;
    // The finish is excluded: start 3 and finish 6 ask for 3, 4 and 5. A start not below finish
    // gives an empty list.
    for (int64_t number = start; number < finish; ++number) {
        Level level;
        if (LevelsHardRepeatSetup(type, static_cast<int32_t>(number), level)) {
            // Numbers that fail are left out, so an index in the result need not equal number
            // minus start; read Number from the level. Each pass also copies the whole track
            // through LevelsHard, which adds up over a long range.
            levels.push_back(std::move(level));
        } else if (auto* log = Dev::Log()) {
            // Reached when a log exists; without one the number is skipped silently.
            log->Warning("MigrateSetting",
                         "Error " + EnumUtils::Name(type) + " levels repeat, number=" + std::to_string(number));
        }
    }
    return levels;
}

void MigrateSetting::ImportBundle(const ISettingBundle& bundle) {
    // One key per JSON group, seven in total. The level tracks are not among them; they come in
    // through ImportConfig.
    ImportBundleJson(bundle, "decor_config", decor);
    ImportBundleJson(bundle, "double_reward_config", doubleReward);
    ImportBundleJson(bundle, "interstitial_config", interstitial);
    ImportBundleJson(bundle, "progress_config", progress);
    ImportBundleJson(bundle, "speed_boost_config", speedBoost);
    ImportBundleJson(bundle, "rewards_config", rewards);
    ImportBundleJson(bundle, "lose_screen_revive_config", loseScreenRevive);
    SettingAsset::ImportBundle(bundle);
}

void MigrateSetting::ImportConfig(const ISettingConfig& config) {
    // Both tracks use the same import type and differ in the function passed, so the pairing of
    // list and function keeps them apart. Swapped, LevelsHard would serve the rows of the other
    // mode.
    ImportConfigExternal<std::shared_ptr<PelvaneLevelImport>>(config, levelsBasic, &PelvaneHardBasic);
    ImportConfigExternal<std::shared_ptr<PelvaneLevelImport>>(config, levelsSuper, &PelvaneHardSuper);
    SettingAsset::ImportConfig(config);
}
