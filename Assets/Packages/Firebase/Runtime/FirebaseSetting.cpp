/*
 * Ties the record of component switches to the settings system. JSON names map to its fields,
 * SettingsMembers exposes it as "firebase", and ImportBundle fills it from the bundle's
 * "firebase_config" before the base class imports its part. Config reads the same member back
 * through SettingsValue.
 */
#include "Assets/Packages/Firebase/Runtime/FirebaseSetting.h"

#include "Runtime/Engine/Setting/SettingGlobal.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;

void FirebaseSetting::ConfigJson::JsonFields(JsonAttribute::Table<ConfigJson>& table) {
    table.Json("enableInstallations", &ConfigJson::enableInstallations);
    table.Json("enableCrashlytics", &ConfigJson::enableCrashlytics);
    table.Json("enableAnalytics", &ConfigJson::enableAnalytics);
    table.Json("enableRemotes", &ConfigJson::enableRemotes);
}

bool FirebaseSetting::RegisterTypes() {
    // The static's initialiser runs once, even with several threads calling, and later calls
    // return that first result, including a false one.
    static const bool once = [] { return SettingAsset::Register<FirebaseSetting>("FirebaseSetting", FullTypeName); }();
    return once;
}

void FirebaseSetting::SettingsMembers(Members& members) {
    members.emplace_back("firebase", &firebase);
    SettingAsset::SettingsMembers(members);
}

const FirebaseSetting::ConfigJson& FirebaseSetting::Config() {
    return SettingAsset::SettingsValue<FirebaseSetting>([](FirebaseSetting& a) -> auto& { return a.firebase; },
                                                        CodeType::Local);
}

void FirebaseSetting::ImportBundle(const ISettingBundle& bundle) {
    ImportBundleJson(bundle, "firebase_config", firebase);
    SettingAsset::ImportBundle(bundle);
}

}  // namespace Quorvik::Third
