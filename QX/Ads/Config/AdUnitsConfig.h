#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "QX/Ads/Config/AdUnitSettings.h"

namespace QX::Ads::Config {

// The configured units; list order is the priority order of one kind and channel.
// A missing list is empty; a missing banner or audio entry is null.
class AdUnitsConfig {
public:
    using Units = std::vector<std::shared_ptr<AdUnitSettings>>;

    Units Interstitials;
    Units RewardedAds;
    Units AppOpen;
    std::shared_ptr<AdUnitSettings> Banner;
    std::shared_ptr<AdUnitSettings> Audio;

    // (true, "") or (false, the first failed rule's reason).
    static std::pair<bool, std::string> Validate(const AdUnitsConfig* adUnits);
    // Neither empty nor only white space.
    static bool IsValidAdUnitId(const std::string& adUnitId);
    // The first interstitial, rewarded or app-open entry whose AndroidId matches ignoring case.
    std::shared_ptr<AdUnitSettings> FindById(const std::string& adUnitId) const;

    // Unit records start from empty ids, channel Main and provider Unknown.
    static bool FromJson(const nlohmann::ordered_json& json, AdUnitsConfig& out, std::string& error);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace QX::Ads::Config
