/*
 * Fills the privacy settings from JSON through a field table that is built once, on the first
 * read, and hands out the shipped asset. Shipped calls Register ahead of the load, and returns a
 * default-built object when the load gives nothing, so its callers always get a non-null pointer.
 */
#include "QX/Privacy/PrivacyConfig.h"

#include "QX/Utilities/ConfigJson.h"
#include "Vantor/Resources/AssetFieldTable.h"
#include "Vantor/Resources/Resources.h"

namespace QX::Privacy {

bool PrivacyConfig::FromJson(const nlohmann::ordered_json& json, PrivacyConfig& out, std::string& error) {
    static const auto table = [] {
        Vantor::AssetFieldTable<PrivacyConfig> t;
        t.Field("AgeRestrictionsUrl", &PrivacyConfig::AgeRestrictionsUrl);
        t.Field("ValidateOnBuild", &PrivacyConfig::ValidateOnBuild);
        t.Field("PrivacyPolicyUrl", &PrivacyConfig::PrivacyPolicyUrl);
        t.Field("PlatformRequestTimeout", &PrivacyConfig::PlatformRequestTimeout);
        return t;
    }();
    if (!table.Read(json, out, error)) return false;
    // Negated so that NaN is refused along with 0 and negative values. The table has already read
    // into `out` by now, so callers must not use `out` after a false return.
    if (!(out.PlatformRequestTimeout > 0.0f)) {
        error = "PlatformRequestTimeout must be above 0";
        return false;
    }
    return true;
}

bool PrivacyConfig::Register() { return Utilities::ConfigJson::RegisterAsset<PrivacyConfig>(TypeName); }

std::shared_ptr<PrivacyConfig> PrivacyConfig::Shipped() {
    Register();
    std::shared_ptr<PrivacyConfig> config;
    if (Vantor::Resources::TryLoad<PrivacyConfig>(ResourcePath, config) && config) return config;
    return std::make_shared<PrivacyConfig>();
}

}  // namespace QX::Privacy
