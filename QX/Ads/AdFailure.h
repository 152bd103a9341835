/*
 * Describes a failed load or show as a reason plus whatever detail the network gave. The named
 * factories go through Named, which leaves that detail blank, while the five-argument constructor
 * takes all of it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QX/Ads/AdFailureReason.h"
#include "QX/Ads/Info/RevenueWaterfallInfo.h"

namespace QX::Ads {

// Why a load or show did not succeed.
struct AdFailure {
    // A default-constructed failure reads as NotInitialized, so this reason alone does not prove
    // that a failure took place.
    AdFailureReason Reason = AdFailureReason::NotInitialized;
    int32_t ErrorCode = 0;  // the network's own code; 0 when none
    std::optional<std::string> Network;
    Info::RevenueWaterfallInfo WaterfallInfo;
    std::optional<std::string> Mediation;

    AdFailure() = default;
    AdFailure(AdFailureReason reason, int32_t errorCode, std::optional<std::string> network,
              Info::RevenueWaterfallInfo waterfallInfo, std::optional<std::string> mediation)
        : Reason(reason),
          ErrorCode(errorCode),
          Network(std::move(network)),
          WaterfallInfo(std::move(waterfallInfo)),
          Mediation(std::move(mediation)) {}

    // Named failures: only the reason set.
    static AdFailure NotInitialized() { return Named(AdFailureReason::NotInitialized); }
    static AdFailure Timeout() { return Named(AdFailureReason::Timeout); }
    static AdFailure Dismissed() { return Named(AdFailureReason::Dismissed); }
    static AdFailure Skipped() { return Named(AdFailureReason::Skipped); }
    static AdFailure Busy() { return Named(AdFailureReason::Busy); }
    static AdFailure NotReady() { return Named(AdFailureReason::NotReady); }
    static AdFailure NoConnection() { return Named(AdFailureReason::NoConnection); }
    static AdFailure NoFill() { return Named(AdFailureReason::NoFill); }
    static AdFailure AgeRestricted() { return Named(AdFailureReason::AgeRestricted); }

    // An absent string and an empty one compare unequal, so a named NoFill differs from a NoFill
    // whose Network is "", even with the same code.
    bool operator==(const AdFailure&) const = default;

private:
    // Passes 0 as the code, the value that stands for no network code.
    static AdFailure Named(AdFailureReason reason) { return AdFailure(reason, 0, std::nullopt, {}, std::nullopt); }
};

}  // namespace QX::Ads
