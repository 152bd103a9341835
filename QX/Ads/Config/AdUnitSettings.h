#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "QX/Ads/AdChannel.h"
#include "QX/Ads/Providers/AdsProviderId.h"
#include "QX/Ads/Tools/RangeFilter.h"

namespace QX::Ads::Config {

// One configured ad unit. Units share the record with the configuration; the early
// interstitials rewrite its progress ranges in place. A null id in the document reads as empty.
class AdUnitSettings {
public:
    std::string Name;
    std::string IosId;
    std::string AndroidId;
    AdChannel Channel = AdChannel::Main;
    Providers::AdsProviderId Provider = Providers::AdsProviderId::Unknown;
    bool CanBeFallback = true;
    bool AutoRetry = true;
    bool CanOverrideAutoRetry = false;
    bool ForceBackToBackLoading = false;
    bool CanOverrideRetryDelay = false;
    Tools::RangeFilter ActiveDays;
    Tools::RangeFilter ProgressToLoad;
    Tools::RangeFilter ProgressToShow;

    AdUnitSettings(std::string name, std::string iosId, std::string androidId, AdChannel channel,
                   Providers::AdsProviderId provider)
        : Name(std::move(name)),
          IosId(std::move(iosId)),
          AndroidId(std::move(androidId)),
          Channel(channel),
          Provider(provider) {}

    // The unit id of the platform the build targets (Android).
    const std::string& Id() const { return AndroidId; }

    // Fills the keys present over `out`; false (and `out` unchanged) on a value of the wrong kind.
    static bool FromJson(const nlohmann::ordered_json& json, AdUnitSettings& out, std::string& error);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace QX::Ads::Config
