#include "Assets/Scripts/Flow/LocalisationSettings.h"

#include "Runtime/Engine/Locale/LocaleExtension.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"

using namespace Quorvik::Engine;

namespace {

std::string Locale(std::string LocalisationSettings::*key) {
    LocalisationSettings* asset = nullptr;
    if (!SettingGlobal::Is<LocalisationSettings>(asset) || !asset) return {};
    return LocaleExtension::ExtLocale(asset->*key);
}

// The key through the layered lookup (empty without the asset), then the current table's text.
std::string LocaleValue(std::string LocalisationSettings::*key) {
    const std::string selected =
        SettingAsset::SettingsValue<LocalisationSettings>([key](LocalisationSettings& a) { return a.*key; }, std::string());
    return LocaleGlobal::Table()[selected];
}

}  // namespace

bool LocalisationSettings::RegisterTypes() {
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<LocalisationSettings, AbstractSettings>("LocalisationSettings", "LocalisationSettings");
    }();
    return once;
}

bool LocalisationSettings::ReadAsset(const Json& data, std::string& error) {
    if (!SettingAsset::ReadAsset(data, error)) return false;
    for (auto [name, key] : {std::pair{"requirementVehicleLevel", &LocalisationSettings::requirementVehicleLevel},
                             std::pair{"requirementVehicleSoon", &LocalisationSettings::requirementVehicleSoon},
                             std::pair{"requirementConditionHardmodeBasic", &LocalisationSettings::requirementConditionHardmodeBasic},
                             std::pair{"requirementConditionHardmodeSuper", &LocalisationSettings::requirementConditionHardmodeSuper},
                             std::pair{"localeTrainMoveWarning", &LocalisationSettings::localeTrainMoveWarning},
                             std::pair{"localeSirenOnRailWarning", &LocalisationSettings::localeSirenOnRailWarning},
                             std::pair{"localeTrainTouchWarning", &LocalisationSettings::localeTrainTouchWarning},
                             std::pair{"localeStageVehicleTouchedWarning", &LocalisationSettings::localeStageVehicleTouchedWarning}}) {
        if (auto it = data.find(name); it != data.end() && it->is_string()) this->*key = it->get<std::string>();
    }
    return true;
}

std::string LocalisationSettings::RequirementVehicleLevel() { return Locale(&LocalisationSettings::requirementVehicleLevel); }
std::string LocalisationSettings::RequirementVehicleSoon() { return Locale(&LocalisationSettings::requirementVehicleSoon); }
std::string LocalisationSettings::RequirementConditionHardmodeBasic() {
    return Locale(&LocalisationSettings::requirementConditionHardmodeBasic);
}
std::string LocalisationSettings::RequirementConditionHardmodeSuper() {
    return Locale(&LocalisationSettings::requirementConditionHardmodeSuper);
}

std::string LocalisationSettings::LocaleTrainMoveWarning() { return LocaleValue(&LocalisationSettings::localeTrainMoveWarning); }
std::string LocalisationSettings::LocaleSirenOnRailWarning() { return LocaleValue(&LocalisationSettings::localeSirenOnRailWarning); }
std::string LocalisationSettings::LocaleTrainTouchWarning() { return LocaleValue(&LocalisationSettings::localeTrainTouchWarning); }
std::string LocalisationSettings::LocaleStageVehicleTouchedWarning() {
    return LocaleValue(&LocalisationSettings::localeStageVehicleTouchedWarning);
}
