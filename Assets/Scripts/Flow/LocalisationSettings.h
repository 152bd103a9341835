#pragma once

#include <string>

#include "Assets/Scripts/Profile/AbstractSettings.h"

// The language-table keys of the game's fixed texts. So far the unlock requirements of the
// player profile; each accessor gives the current language's text, empty without the asset.
class LocalisationSettings : public AbstractSettings {
public:
    std::string requirementVehicleLevel = "gui_requirement_vehicle_level";
    std::string requirementVehicleSoon = "gui_requirement_vehicle_soon";
    std::string requirementConditionHardmodeBasic = "gui_requirement_condition_hardmode_basic";
    std::string requirementConditionHardmodeSuper = "gui_requirement_condition_hardmode_super";
    // The in-level warnings; authored keys.
    std::string localeTrainMoveWarning;
    std::string localeSirenOnRailWarning;
    std::string localeTrainTouchWarning;
    std::string localeStageVehicleTouchedWarning;

    static bool RegisterTypes();
    bool ReadAsset(const Json& data, std::string& error);

    static std::string RequirementVehicleLevel();
    static std::string RequirementVehicleSoon();
    static std::string RequirementConditionHardmodeBasic();
    static std::string RequirementConditionHardmodeSuper();
    // The current language's text; the undefined marker without the asset or the key.
    static std::string LocaleTrainMoveWarning();
    static std::string LocaleSirenOnRailWarning();
    static std::string LocaleTrainTouchWarning();
    static std::string LocaleStageVehicleTouchedWarning();

    std::string SettingsType() override { return "LocalisationSettings"; }
};
