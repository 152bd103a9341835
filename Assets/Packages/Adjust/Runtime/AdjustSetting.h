#pragma once

#include <string>
#include <vector>

#include "Assets/Packages/Adjust/Runtime/UserSegmentation.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Setting/SettingAsset.h"

namespace Quorvik::Third {

// The attribution integration's layered record ("adjust_config") and its authored segmentation.
class AdjustSetting : public Quorvik::Engine::SettingAsset {
public:
    static constexpr const char* FullTypeName = "Quorvik.Third.AdjustSetting";

    struct ConfigJson : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::ImportBundleJsonOf<ConfigJson> {
        static constexpr const char* FullTypeName = "Quorvik.Third.AdjustManager+ConfigJson";
        bool enableSdk = false;
        std::string appToken;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::MemorySync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ConfigJson>& table);
    };

    Quorvik::Engine::SettingValue::Object<ConfigJson> config;
    UserSegmentation::Configuration segmentation;

    static bool RegisterTypes();
    // The current record; the defaults (off) without an asset.
    static const ConfigJson& Config();
    static const UserSegmentation::Configuration& Segmentation();
    // An application token is twelve lower-case letters or digits.
    static bool ValidToken(const std::string& token, size_t length);

    // The layered fields, then the authored segmentation.
    bool ReadAsset(const Json& data, std::string& error);
    void ImportBundle(const Quorvik::Engine::ISettingBundle& bundle) override;
    std::string SettingsType() override { return "AdjustSetting"; }

protected:
    void SettingsMembers(Members& members) override;
};

}  // namespace Quorvik::Third
