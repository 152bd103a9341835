/*
 * Reads the two app keys from JSON and registers the settings type as an asset under its type
 * name.
 */
#include "QX/Ads/Odeeo/OdeeoSdkSettings.h"

#include "QX/Utilities/ConfigJson.h"
#include "Vantor/Resources/AssetFieldTable.h"

namespace QX::Ads::Providers {

bool OdeeoSdkSettings::FromJson(const nlohmann::ordered_json& json, OdeeoSdkSettings& out, std::string& error) {
    // Built on the first call and reused after that; the quoted names are the JSON keys, so
    // renaming one breaks existing settings data.
    static const auto table = [] {
        Vantor::AssetFieldTable<OdeeoSdkSettings> t;
        t.Field("AndroidAppKey", &OdeeoSdkSettings::AndroidAppKey);
        t.Field("IosAppKey", &OdeeoSdkSettings::IosAppKey);
        return t;
    }();
    return table.Read(json, out, error);
}

bool OdeeoSdkSettings::Register() { return Utilities::ConfigJson::RegisterAsset<OdeeoSdkSettings>(TypeName); }

}  // namespace QX::Ads::Providers
