/*
 * Ties one config record to the settings system: the type is registered, its member listed, and
 * the record filled from a bundle's "pelvane_config" entry.
 */
#include "Assets/Packages/Pelvane/Runtime/PelvaneSetting.h"

#include "Runtime/Engine/Setting/SettingGlobal.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;

bool PelvaneSetting::RegisterTypes() {
    // The static local runs the registration on the first call only; later calls return the
    // remembered result, even if it was false.
    static const bool once = [] { return SettingAsset::Register<PelvaneSetting>("PelvaneSetting", FullTypeName); }();
    return once;
}

void PelvaneSetting::SettingsMembers(Members& members) {
    members.emplace_back("config", &config);
    SettingAsset::SettingsMembers(members);
}

const PelvaneConst::ConfigJson& PelvaneSetting::Config() {
    return SettingAsset::SettingsValue<PelvaneSetting>([](PelvaneSetting& a) -> auto& { return a.config; },
                                                      CodeType::Local);
}

void PelvaneSetting::ImportBundle(const ISettingBundle& bundle) {
    ImportBundleJson(bundle, "pelvane_config", config);
    SettingAsset::ImportBundle(bundle);
}

}  // namespace Quorvik::Third
