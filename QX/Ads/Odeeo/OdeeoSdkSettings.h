#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Vantor/Resources/Asset.h"

namespace QX::Ads::Providers {

// The Odeeo app keys of both platforms, authored.
class OdeeoSdkSettings : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "QX.Ads.Providers.OdeeoSdkSettings";
    static constexpr const char* ResourcePath = "Ondrel/OdeeoSdkSettings";

    std::string AndroidAppKey;
    std::string IosAppKey;
    // The key of the platform the build targets (Android).
    const std::string& AppKey() const { return AndroidAppKey; }

    static bool FromJson(const nlohmann::ordered_json& json, OdeeoSdkSettings& out, std::string& error);
    static bool Register();
};

}  // namespace QX::Ads::Providers
