#include "Assets/Scripts/Flow/LocalisationSettings.h"

#include "Runtime/Engine/Locale/LocaleExtension.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"

using namespace Quorvik::Engine;

namespace {

std::string Locale(std::string LocalisationSettings::*key) {
    LocalisationSettings* asset = nullptr;
    if (!SettingGlobal::Is<LocalisationSettings>(asset) || !asset) return {};
    return LocaleExtension::ExtLocale(asset->*key);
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
                             std::pair{"requirementConditionHardmodeSuper", &LocalisationSettings::requirementConditionHardmodeSuper}}) {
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
