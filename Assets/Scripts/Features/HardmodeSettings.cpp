/*
 * Holds the hard-mode setup and the two reward tracks and serves them through static getters.
 * ImportSheet fills them from the "HARDMODE" group by way of each row type's TryParse, and
 * JsonFields binds the same fields to the asset's keys. Both tracks share one row type, so a
 * change to its cells affects the basic and the super table alike.
 */
#include "Assets/Scripts/Features/HardmodeSettings.h"

#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace {

// Returns a reference into the settings value; the selectors' "-> auto&" keeps the setup and the
// tracks from being copied on each read.
template <typename F>
const auto& Read(F field) {
    return SettingAsset::SettingsValue<HardmodeSettings>(field, SettingAsset::CodeType::Local);
}

}  // namespace

namespace Settings::Hardmode {

bool HardmodeSetup::TryParse(const Line& line, const std::string&, int32_t) {
    // ExtLineFirst shortens the line it reads, so it gets a copy of the const row.
    Line r = line;
    return L::ExtLineFirst(&r, superHardRequirement) && L::ExtLineFirst(&r, hardmodeRewardEnable);
}

void HardmodeSetup::JsonFields(JsonAttribute::Table<HardmodeSetup>& t) {
    t.Json("superHardRequirement", &HardmodeSetup::superHardRequirement);
    t.Json("hardmodeRewardEnable", &HardmodeSetup::hardmodeRewardEnable);
}

bool HardmodeRewardSetup::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    // Id and levelNeeded must come off the line first, since the reward parser starts at whatever
    // cell is left.
    return L::ExtLineFirst(&r, id) && L::ExtLineFirst(&r, levelNeeded) &&
           Rewards::TryParseReward<Rewards::CurrencyReward>(r, rewardType, reward);
}

void HardmodeRewardSetup::JsonFields(JsonAttribute::Table<HardmodeRewardSetup>& t) {
    t.Json("id", &HardmodeRewardSetup::id);
    t.Json("levelNeeded", &HardmodeRewardSetup::levelNeeded);
    // The type goes through JsonEnum here, whereas a daily gift stores it as a plain number, so
    // the two forms are not interchangeable.
    t.Json<JsonEnum<Rewards::RewardType>>("rewardType", &HardmodeRewardSetup::rewardType);
    t.Json<Rewards::JsonRewardSetting>("reward", &HardmodeRewardSetup::reward);
}

}  // namespace Settings::Hardmode

bool HardmodeSettings::RegisterTypes() {
    // Registration happens on the first call, base before derived; repeated calls return the same
    // result.
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<HardmodeSettings, AbstractSettings>("HardmodeSettings", "HardmodeSettings");
    }();
    return once;
}

void HardmodeSettings::SettingsMembers(Members& m) {
    m.emplace_back("setup", &setup);
    m.emplace_back("rewardsBasic", &rewardsBasic);
    m.emplace_back("rewardsSuper", &rewardsSuper);
    AbstractSettings::SettingsMembers(m);
}

const HardmodeSettings::HardmodeSetup& HardmodeSettings::ValueSetup() {
    return Read([](HardmodeSettings& a) -> auto& { return a.setup; });
}

const std::vector<HardmodeSettings::HardmodeRewardSetup>& HardmodeSettings::ValueRewardsBasic() {
    return Read([](HardmodeSettings& a) -> auto& { return a.rewardsBasic; });
}

const std::vector<HardmodeSettings::HardmodeRewardSetup>& HardmodeSettings::ValueRewardsSuper() {
    return Read([](HardmodeSettings& a) -> auto& { return a.rewardsSuper; });
}

void HardmodeSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // A sheet without the group leaves the setup and both tracks as they are, and the base import
    // still runs.
    if (sheet.GroupSheet("HARDMODE", group) && group) {
        ImportSheetTableAsLine(sheet, Key("HARDMODE", "SETUP"), setup);
        ImportSheetTableAsLine(sheet, Key("HARDMODE", "REWARDS-BASIC"), rewardsBasic);
        ImportSheetTableAsLine(sheet, Key("HARDMODE", "REWARDS-SUPER"), rewardsSuper);
    }
    AbstractSettings::ImportSheet(sheet);
}
