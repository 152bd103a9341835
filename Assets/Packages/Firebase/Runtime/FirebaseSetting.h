/*
 * Declares a settings asset around one record of component switches that are on by default. The
 * record describes its own JSON fields, while the asset registers its type, lists the record among
 * its members and imports it from a bundle. Readers go through the static Config.
 */
#pragma once

#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Setting/SettingAsset.h"

namespace Quorvik::Third {

// The Firebase integration's layered record ("firebase_config"): one switch per component.
class FirebaseSetting : public Quorvik::Engine::SettingAsset {
public:
    static constexpr const char* FullTypeName = "Quorvik.Third.FirebaseSetting";

    // A new switch needs a field here and a matching line in JsonFields, which is where a field
    // gets its JSON name.
    struct ConfigJson : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::ImportBundleJsonOf<ConfigJson> {
        static constexpr const char* FullTypeName = "Quorvik.Third.FirebaseManager+ConfigJson";
        bool enableInstallations = true;
        bool enableCrashlytics = true;
        bool enableAnalytics = true;
        bool enableRemotes = true;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::MemorySync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ConfigJson>& table);
    };

    // SettingsMembers hands out this member's address, so the entry is usable only while the asset
    // lives.
    Quorvik::Engine::SettingValue::Object<ConfigJson> firebase;

    static bool RegisterTypes();
    // The current record; the defaults (every component on) without an asset.
    static const ConfigJson& Config();

    void ImportBundle(const Quorvik::Engine::ISettingBundle& bundle) override;
    std::string SettingsType() override { return "FirebaseSetting"; }

protected:
    void SettingsMembers(Members& members) override;
};

}  // namespace Quorvik::Third
