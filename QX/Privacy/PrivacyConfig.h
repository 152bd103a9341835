#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Vantor/Resources/Asset.h"

namespace QX::Privacy {

// The privacy settings asset the ad SDK manager holds.
class PrivacyConfig : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "QX.Privacy.PrivacyConfig";
    static constexpr const char* ResourcePath = "Ondrel/PrivacyConfig";

    // The network address of the regional age rules; empty: none, the copies on the device serve.
    std::string AgeRestrictionsUrl;
    // Checked when the app is built; no effect at run time.
    bool ValidateOnBuild = true;
    // The publisher's privacy-policy page, which the policy popup's link opens.
    std::string PrivacyPolicyUrl = "https://publisher.example/privacy-policy/";
    // The longest the Android age request and the store-country requests are waited for.
    float PlatformRequestTimeout = 10.0f;

    static bool FromJson(const nlohmann::ordered_json& json, PrivacyConfig& out, std::string& error);
    static bool Register();
    // The shipped asset, or the defaults when it is missing or does not read.
    static std::shared_ptr<PrivacyConfig> Shipped();
};

}  // namespace QX::Privacy
