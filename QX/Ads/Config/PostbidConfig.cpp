/*
 * Maps the postbid tuning to and from JSON through one table that FromJson and ToJson share, and
 * makes the switched-off record. A member left out of the table would be neither read nor written.
 */
#include "QX/Ads/Config/PostbidConfig.h"

#include "QX/Utilities/ConfigJson.h"

namespace QX::Ads::Config {

using Utilities::ConfigJson;

namespace {

const Vantor::AssetFieldTable<PostbidConfig>& Fields() {
    // Built once, on first use, and constant afterwards.
    static const auto table = [] {
        Vantor::AssetFieldTable<PostbidConfig> t;
        ConfigJson::Field(t, "Enabled", &PostbidConfig::Enabled);
        ConfigJson::Field(t, "PostbidCoefficient", &PostbidConfig::PostbidCoefficient);
        ConfigJson::Field(t, "ConsecutiveShowLimit", &PostbidConfig::ConsecutiveShowLimit);
        ConfigJson::Field(t, "ReductionPercentage", &PostbidConfig::ReductionPercentage);
        ConfigJson::Field(t, "RewardedReductionLimit", &PostbidConfig::RewardedReductionLimit);
        ConfigJson::Field(t, "InterstitialReductionLimit", &PostbidConfig::InterstitialReductionLimit);
        ConfigJson::Field(t, "DefaultRewardedPriceFloor", &PostbidConfig::DefaultRewardedPriceFloor);
        ConfigJson::Field(t, "DefaultInterstitialPriceFloor", &PostbidConfig::DefaultInterstitialPriceFloor);
        ConfigJson::Field(t, "DiscountThreshold", &PostbidConfig::DiscountThreshold);
        return t;
    }();
    return table;
}

}  // namespace

std::shared_ptr<PostbidConfig> PostbidConfig::Disabled() {
    // Arguments go by position; the two nullopt are the rewarded and interstitial default floors.
    // The member initialisers hold the same values, so keep both in step. Each caller gets its own
    // record and may change it without affecting others.
    return std::make_shared<PostbidConfig>(false, 0.0, 0, 0.0f, 0.0, 0.0, std::nullopt, std::nullopt, 1.0);
}

bool PostbidConfig::FromJson(const nlohmann::ordered_json& json, PostbidConfig& out, std::string& error) {
    return ConfigJson::ReadRecord(Fields(), json, out, error);
}

nlohmann::ordered_json PostbidConfig::ToJson() const { return Fields().Write(*this); }

}  // namespace QX::Ads::Config
