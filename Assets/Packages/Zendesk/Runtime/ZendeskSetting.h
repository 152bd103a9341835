/*
 * Describes the support desk's settings: a JSON record, the setting asset that wraps it for
 * layered lookup, and a bundle asset that carries a plain copy. ZendeskManager reads the record
 * through the static Config.
 */
#pragma once

#include <string>

#include "Runtime/Engine/Bundle/BundleAsset.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Setting/SettingAsset.h"

namespace Quorvik::Third {

// The support desk's layered record ("zendesk_config").
class ZendeskSetting : public Quorvik::Engine::SettingAsset {
public:
    static constexpr const char* FullTypeName = "Quorvik.Third.ZendeskSetting";

    struct ConfigJson : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::ImportBundleJsonOf<ConfigJson> {
        // This text names ZendeskManager as the owner although the struct is nested in
        // ZendeskSetting; the compiler does not link the two, so renaming the C++ type leaves it
        // unchanged.
        static constexpr const char* FullTypeName = "Quorvik.Third.ZendeskManager+ConfigJson";
        // Off by default, so without a record that enables it the manager skips its launch stage
        // and refuses requests.
        bool enableSdk = false;
        std::string projectUrl;
        std::string appId;
        std::string clientId;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::MemorySync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ConfigJson>& table);
    };

    Quorvik::Engine::SettingValue::Object<ConfigJson> config;

    static bool RegisterTypes();
    // The current record; the defaults (off) without an asset.
    static const ConfigJson& Config();

    void ImportBundle(const Quorvik::Engine::ISettingBundle& bundle) override;
    std::string SettingsType() override { return "ZendeskSetting"; }

protected:
    void SettingsMembers(Members& members) override;
};

// A bundle holding one desk record, made with the defaults.
class ZendeskBundle : public Quorvik::Engine::BundleAsset {
public:
    // Held directly, without the SettingValue::Object wrapper that the setting asset uses.
    ZendeskSetting::ConfigJson config;
    const ZendeskSetting::ConfigJson& Config() const { return config; }
};

}  // namespace Quorvik::Third
