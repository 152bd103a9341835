/*
 * Translates the SDK's ad, error and waterfall structures into the core's records, and prepares
 * price floors for the SDK. The functions keep no state. Both failure builders share one test for
 * connection errors, and revenue and display failure records get their waterfall summary through
 * FromWaterfall, which names the slowest network response.
 */
#include "QX/Ads/AppLovin/MaxSdkAdInfoUtils.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads::Providers {

namespace {
constexpr const char* Mediation = "AppLovin";

// A match takes priority over any other reason in both failure builders.
bool IsConnectionCode(int32_t code) { return code == -1000 || code == -1001 || code == -1009; }

// The placement reported by the SDK wins; the caller's is used only when that is empty, and with
// neither the result is an empty string.
std::string PlacementOf(const MaxSdkAdInfoUtils::AdInfo& adInfo, const std::optional<std::string>& placement) {
    if (!adInfo.Placement.empty()) return adInfo.Placement;
    return placement.value_or("");
}
}  // namespace

// Zero counts as reportable; -0.01, NaN and infinity do not.
bool MaxSdkAdInfoUtils::IsReportableRevenue(double revenue) { return std::isfinite(revenue) && revenue >= 0.0; }

AdDetails MaxSdkAdInfoUtils::ToAdDetails(const AdInfo& adInfo) {
    AdDetails details;
    details.AdUnit = adInfo.AdUnitIdentifier;
    details.Network = adInfo.NetworkName;
    // Revenue and currency are set together, so a record without usable revenue carries no
    // currency from here either.
    if (IsReportableRevenue(adInfo.Revenue)) {
        details.Revenue = adInfo.Revenue;
        details.RevenueCurrency = "USD";
    }
    details.Mediation = Mediation;
    return details;
}

Info::RevenuePaidInfo MaxSdkAdInfoUtils::ToRevenuePaidInfo(const AdInfo& adInfo, Ad type,
                                                           const std::optional<std::string>& placement,
                                                           const std::optional<std::string>& adReviewCreativeId) {
    Info::RevenuePaidInfo info;
    info.Ad = type;
    // Copied as it is, unlike in ToAdDetails, so a caller that needs a valid amount has to ask
    // IsReportableRevenue itself.
    info.Revenue = adInfo.Revenue;
    info.Currency = "USD";
    info.Placement = PlacementOf(adInfo, placement);
    info.Network = adInfo.NetworkName;
    info.AdUnitIdentifier = adInfo.AdUnitIdentifier;
    info.WaterfallInfo = WaterfallFromAdInfo(adInfo);
    info.Mediation = Mediation;
    info.AdReviewCreativeId = adReviewCreativeId.value_or("");
    info.NetworkPlacementId = adInfo.NetworkPlacement;
    return info;
}

Info::ClickInfo MaxSdkAdInfoUtils::ToClickInfo(const AdInfo& adInfo, Ad type, const std::optional<std::string>& placement,
                                               const std::optional<std::string>& adReviewCreativeId) {
    Info::ClickInfo info;
    info.Ad = type;
    info.Placement = PlacementOf(adInfo, placement);
    info.Network = adInfo.NetworkName;
    info.NetworkPlacementId = adInfo.NetworkPlacement;
    info.AdReviewCreativeId = adReviewCreativeId.value_or("");
    info.Mediation = Mediation;
    return info;
}

AdFailure MaxSdkAdInfoUtils::LoadFailure(int32_t errorCode, AdFailureReason reason) {
    // The caller's reason is only a fallback. Code -1009 gives NoConnection, 204 gives NoFill, and
    // any other code outside the connection set keeps the reason passed in.
    if (IsConnectionCode(errorCode)) reason = AdFailureReason::NoConnection;
    else if (errorCode == 204) reason = AdFailureReason::NoFill;
    return AdFailure(reason, errorCode, std::nullopt, {}, Mediation);
}

AdFailure MaxSdkAdInfoUtils::DisplayFailure(const ErrorInfo& errorInfo, const AdInfo& adInfo) {
    const auto reason = IsConnectionCode(errorInfo.Code) ? AdFailureReason::NoConnection : AdFailureReason::FailedToDisplay;
    return AdFailure(reason, errorInfo.Code, adInfo.NetworkName, WaterfallFromErrorInfo(&errorInfo), Mediation);
}

const MaxSdkAdInfoUtils::NetworkResponse* MaxSdkAdInfoUtils::SelectNetworkWithMaxLatency(const Waterfall& waterfall) {
    const NetworkResponse* best = nullptr;
    int64_t max = std::numeric_limits<int64_t>::min();
    // The strict comparison keeps the first of equal latencies: for 120, 300, 300 the second entry
    // is chosen. The null test accepts the first entry whatever its latency.
    for (const auto& response : waterfall.NetworkResponses)
        if (best == nullptr || response.LatencyMillis > max) {
            best = &response;
            max = response.LatencyMillis;
        }
    // Points into the caller's waterfall, so it is valid only while that list lives unchanged.
    return best;
}

// A waterfall with a name but no responses also gives the empty result, so its name and latency
// are dropped. That same check guarantees a non-null network further down.
Info::RevenueWaterfallInfo MaxSdkAdInfoUtils::FromWaterfall(const std::optional<Waterfall>& waterfall) {
    // An info without a waterfall record reads as the empty waterfall.
    if (!waterfall || waterfall->NetworkResponses.empty()) return {};
    const NetworkResponse* network = SelectNetworkWithMaxLatency(*waterfall);
    return Info::RevenueWaterfallInfo(waterfall->Name, waterfall->TestName, waterfall->LatencyMillis,
                                      network->MediatedNetworkName, network->LatencyMillis);
}

Info::RevenueWaterfallInfo MaxSdkAdInfoUtils::WaterfallFromAdInfo(const AdInfo& adInfo) {
    return FromWaterfall(adInfo.WaterfallInfo);
}

Info::RevenueWaterfallInfo MaxSdkAdInfoUtils::WaterfallFromErrorInfo(const ErrorInfo* errorInfo) {
    if (errorInfo == nullptr) return {};
    return FromWaterfall(errorInfo->WaterfallInfo);
}

std::optional<double> MaxSdkAdInfoUtils::FloorCpm(std::optional<double> cpi, const std::string& adUnitId) {
    if (!cpi || !std::isfinite(*cpi) || *cpi < 0.0) return std::nullopt;
    // The input is the price of one impression and CPM is per thousand, so 0.00256789 becomes
    // 2.56789, then 256.789 cents, rounded to 257 and returned as 2.57. A CPM of exactly 2.125 is
    // a tie at 212.5 cents and goes to the even 212, giving 2.12 under the default rounding mode.
    const double cpm = *cpi * 1000.0;
    // A CPM past the cents' range has no fraction left to round.
    const double cents = cpm * 100.0;
    // The cents can overflow while the CPM is still finite, as with 1e307; the CPM is then kept
    // unrounded. If the CPM itself overflowed, the check below rejects it.
    const double rounded = std::isfinite(cents) ? std::nearbyint(cents) / 100.0 : cpm;
    if (!std::isfinite(rounded)) {
        // Sent as "inf", the floor would be a text the SDK cannot read.
        Tools::AdsDebug::LogWarning("Floor of unit " + adUnitId + " is no finite CPM: the unit has no floor.");
        return std::nullopt;
    }
    return rounded;
}

std::string MaxSdkAdInfoUtils::CpmText(double cpm) {
    // The shortest form of a double that reads back exactly takes at most 24 characters, so 32 are
    // enough. to_chars ignores the locale and writes no terminator, which is why the string ends
    // at result.ptr.
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, cpm);
    return std::string(text, result.ptr);
}

}  // namespace QX::Ads::Providers
