#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/RewardSetting.h"
#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"

namespace Settings::Hardmode {

// The one-line setup: won basic levels that open the super track, and the reward tracks' switch.
struct HardmodeSetup : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
    static constexpr const char* FullTypeName = "Settings.Hardmode.HardmodeSetup";
    int32_t superHardRequirement = 0;
    bool hardmodeRewardEnable = false;

    // Cells: superHardRequirement, hardmodeRewardEnable.
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<HardmodeSetup>& table);
};

// A reward of a track, claimable once `levelNeeded` levels are passed toward it.
struct HardmodeRewardSetup : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
    static constexpr const char* FullTypeName = "Settings.Hardmode.HardmodeRewardSetup";
    int32_t id = 0;
    int32_t levelNeeded = 0;
    Rewards::RewardType rewardType = Rewards::RewardType::Currency;
    std::shared_ptr<Rewards::IRewardSetting> reward;

    // Cells: id, levelNeeded, then the reward by its type (money type, value, gift flag; or a
    // vehicle type).
    bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<HardmodeRewardSetup>& table);
};

}  // namespace Settings::Hardmode

// The hard-mode feature's settings (sheet group "HARDMODE"): the setup line and the reward
// tracks of the basic and the super levels. The levels themselves come with MigrateSetting.
class HardmodeSettings : public AbstractSettings {
public:
    using HardmodeSetup = Settings::Hardmode::HardmodeSetup;
    using HardmodeRewardSetup = Settings::Hardmode::HardmodeRewardSetup;

    // The build of a level a track does not hold: builder, turns, cups, coins, lives.
    struct Builder {
        std::string builder;
        int32_t turns = 0;
        int32_t cups = 0;
        int32_t coins = 0;
        int32_t lives = 0;
        friend bool operator==(const Builder&, const Builder&) = default;
    };

    static constexpr int32_t MinLevel = 1;
    static constexpr int32_t PackSize = 15;
    static Builder FallbackBuilder() { return {"LH_1", 25, 30, 0, 0}; }

    Quorvik::Engine::SettingValue::Object<HardmodeSetup> setup;
    Quorvik::Engine::SettingValue::Array<HardmodeRewardSetup> rewardsBasic;
    Quorvik::Engine::SettingValue::Array<HardmodeRewardSetup> rewardsSuper;

    static bool RegisterTypes();

    static const HardmodeSetup& ValueSetup();
    static int32_t SetupSuperHardRequirement() { return ValueSetup().superHardRequirement; }
    static bool HardmodeRewardEnable() { return ValueSetup().hardmodeRewardEnable; }
    static const std::vector<HardmodeRewardSetup>& ValueRewardsBasic();
    static const std::vector<HardmodeRewardSetup>& ValueRewardsSuper();
    static const std::vector<HardmodeRewardSetup>& RewardsBasic() { return ValueRewardsBasic(); }
    static const std::vector<HardmodeRewardSetup>& RewardsSuper() { return ValueRewardsSuper(); }

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "HardmodeSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};
