/*
 * Describes a show request as plain values: where it comes from, what it is for and whether it
 * stands in for another ad. The named creators fix the purpose, and a default-made context is an
 * interstitial without a placement that is no fallback.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QX::Ads::Tools {

// What the show gates and the ad conditions know about one show request.
struct AdShowContext {
    enum class UsagePurpose : int32_t { Interstitial = 0, DoubleInterstitial = 1, RewardedAd = 2, Audio = 3, AppOpen = 4 };

    std::optional<std::string> Placement;
    bool Fallback = false;
    UsagePurpose Usage = UsagePurpose::Interstitial;

    AdShowContext() = default;
    AdShowContext(std::optional<std::string> placement, UsagePurpose usage, bool fallback)
        : Placement(std::move(placement)), Fallback(fallback), Usage(usage) {}

    static AdShowContext Interstitial(std::optional<std::string> placement, bool fallback) {
        return {std::move(placement), UsagePurpose::Interstitial, fallback};
    }
    static AdShowContext RewardedAd(std::optional<std::string> placement, bool fallback) {
        return {std::move(placement), UsagePurpose::RewardedAd, fallback};
    }
    // Never a fallback.
    static AdShowContext AppOpen(std::optional<std::string> placement) {
        return {std::move(placement), UsagePurpose::AppOpen, false};
    }

    // Compares all three fields. An absent placement differs from a present but empty one.
    bool operator==(const AdShowContext&) const = default;
};

}  // namespace QX::Ads::Tools
