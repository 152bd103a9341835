/*
 * Maps the desk record to its JSON names and plugs it into the settings system, from registration
 * through bundle import to the read in Config.
 */
#include "Assets/Packages/Zendesk/Runtime/ZendeskSetting.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;

void ZendeskSetting::ConfigJson::JsonFields(JsonAttribute::Table<ConfigJson>& table) {
    // Each string is the key in stored JSON and each pointer the field behind it. Renaming a
    // member is harmless to existing data, but renaming a key stops old records from matching.
    table.Json("enableSdk", &ConfigJson::enableSdk);
    table.Json("projectUrl", &ConfigJson::projectUrl);
    table.Json("appId", &ConfigJson::appId);
    table.Json("clientId", &ConfigJson::clientId);
}

bool ZendeskSetting::RegisterTypes() {
    static const bool once = [] { return SettingAsset::Register<ZendeskSetting>("ZendeskSetting", FullTypeName); }();
    return once;
}

void ZendeskSetting::SettingsMembers(Members& members) {
    members.emplace_back("config", &config);
    SettingAsset::SettingsMembers(members);
}

const ZendeskSetting::ConfigJson& ZendeskSetting::Config() {
    return SettingAsset::SettingsValue<ZendeskSetting>([](ZendeskSetting& a) -> auto& { return a.config; },
                                                       CodeType::Local);
}

void ZendeskSetting::ImportBundle(const ISettingBundle& bundle) {
    ImportBundleJson(bundle, "zendesk_config", config);
    SettingAsset::ImportBundle(bundle);
}

}  // namespace Quorvik::Third
