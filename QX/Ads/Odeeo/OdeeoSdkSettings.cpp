#include "QX/Ads/Odeeo/OdeeoSdkSettings.h"

#include "Vantor/Resources/AssetFieldTable.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace QX::Ads::Providers {

bool OdeeoSdkSettings::FromJson(const nlohmann::ordered_json& json, OdeeoSdkSettings& out, std::string& error) {
    static const auto table = [] {
        Vantor::AssetFieldTable<OdeeoSdkSettings> t;
        t.Field("AndroidAppKey", &OdeeoSdkSettings::AndroidAppKey);
        t.Field("IosAppKey", &OdeeoSdkSettings::IosAppKey);
        return t;
    }();
    return table.Read(json, out, error);
}

bool OdeeoSdkSettings::Register() {
    if (Vantor::AssetRegistry::Has(TypeName)) return true;
    return Vantor::AssetRegistry::Register(
        TypeName, [](const nlohmann::ordered_json& data, std::string& error) -> std::shared_ptr<Vantor::Asset> {
            auto settings = std::make_shared<OdeeoSdkSettings>();
            if (!FromJson(data, *settings, error)) return nullptr;
            return settings;
        });
}

}  // namespace QX::Ads::Providers
