/*
 * Converts the SDK's errors, responses, paid values and ads into the core's own records. Both
 * error entry points go through ConvertAdFailure, which settles the reason and adds waterfall data
 * when there is a response with an id. The remaining functions build ad details, revenue and click
 * records, and the request's price floor.
 */
#include "QX/Ads/AdMob/AdMobExtensions.h"

#include <cmath>
#include <limits>

#include "QX/Ads/AdExtensions.h"
#include "QX/Ads/AppLovin/MaxSdkAdInfoUtils.h"
#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads::Providers {

AdFailure AdErrorExtensions::ToAdFailure(const Sdk::AdError& error, AdFailureReason reason) {
    return ConvertAdFailure(error.Code, reason, error.Response);
}

// Takes the response from the ad rather than from the error; a null ad gives a failure without
// waterfall data.
AdCallbackResult AdErrorExtensions::ToAdCallbackResult(const Sdk::AdError& error, AdFailureReason reason, const Sdk::Ad& ad) {
    return AdCallbackResult::FromFailure(
        ConvertAdFailure(error.Code, reason, ad ? std::optional<Sdk::ResponseInfo>(ad->GetResponseInfo()) : std::nullopt));
}

AdFailure AdErrorExtensions::ConvertAdFailure(int32_t code, AdFailureReason reason,
                                              const std::optional<Sdk::ResponseInfo>& response) {
    // These codes override the caller's reason: code 3 with FailedToLoad becomes NoFill, while
    // code 0 leaves FailedToLoad. The raw code is stored either way.
    switch (code) {
        case 1:
        case 3: reason = AdFailureReason::NoFill; break;
        case 2:
        case 4: reason = AdFailureReason::NoConnection; break;
        default: break;
    }
    // Here Network is an empty string, not absent, which matters when failures are compared.
    if (!response || response->ResponseId.empty()) return AdFailure(reason, code, std::string(), {}, AdExtensions::Mediation);
    return AdFailure(reason, code, response->MediationAdapterClassName, ConvertWaterfallInfo(response), AdExtensions::Mediation);
}

Info::RevenueWaterfallInfo AdErrorExtensions::ConvertWaterfallInfo(const std::optional<Sdk::ResponseInfo>& response) {
    if (!response) return {};
    const auto& loaded = response->LoadedAdapterResponseInfo;
    const bool loadedValid = AdExtensions::IsValid(loaded);
    // Stays absent when the response has no extras or they lack the variant key.
    std::optional<std::string> testName;
    if (response->ResponseExtras) {
        auto it = response->ResponseExtras->find("mediation_ab_test_variant");
        if (it != response->ResponseExtras->end()) testName = it->second;
    }
    // Finds the valid adapter with the highest latency. The strict comparison keeps the first of
    // equals: with 120, 300 and 300 the second entry wins.
    const Sdk::AdapterResponseInfo* slowest = nullptr;
    for (const auto& adapter : response->AdapterResponses)
        if (AdExtensions::IsValid(adapter) && (!slowest || adapter->LatencyMillis > slowest->LatencyMillis))
            slowest = adapter.get();
    // A latency of -1 with an empty name means no valid adapter, which keeps it distinct from a
    // measured 0.
    return Info::RevenueWaterfallInfo(loadedValid ? loaded->AdapterClassName : std::string(), testName,
                                      loadedValid ? loaded->LatencyMillis : -1,
                                      slowest ? slowest->AdapterClassName : std::string(), slowest ? slowest->LatencyMillis : -1);
}

AdDetails AdExtensions::ToAdDetails(const Sdk::Ad& ad, const std::string& adUnitId) {
    AdDetails details;
    details.AdUnit = adUnitId;
    // With a null ad, Network stays absent.
    if (ad) details.Network = ad->GetResponseInfo().MediationAdapterClassName;
    details.Mediation = Mediation;
    return details;
}

AdDetails AdExtensions::WithRevenue(AdDetails details, std::optional<double> revenue, const std::string& currency) {
    details.Revenue = revenue;
    // The currency is dropped when there is no amount, so a currency is not left standing alone.
    details.RevenueCurrency = revenue ? std::optional<std::string>(currency) : std::nullopt;
    return details;
}

std::optional<Info::RevenuePaidInfo> AdExtensions::ToRevenuePaidInfo(const Sdk::AdValue& value, const std::string& adUnitId,
                                                                     const std::optional<std::string>& placement,
                                                                     const Sdk::ResponseInfo& response, Ad ad) {
    // The SDK gives the amount in millionths of a currency unit, so 2500 becomes 0.0025.
    const double revenue = static_cast<double>(value.Value) / 1000000.0;
    if (!MaxSdkAdInfoUtils::IsReportableRevenue(revenue)) return std::nullopt;
    Info::RevenuePaidInfo info;
    info.Ad = ad;
    info.Revenue = revenue;
    info.Currency = value.CurrencyCode;
    info.Placement = placement.value_or("");
    // This is the ad source name, whereas ToAdDetails stores the adapter class name, so the two
    // Network values for one ad need not match.
    if (response.LoadedAdapterResponseInfo) info.Network = response.LoadedAdapterResponseInfo->AdSourceName;
    info.AdUnitIdentifier = adUnitId;
    info.Mediation = Mediation;
    return info;
}

Info::ClickInfo AdExtensions::ToClickInfo(const AdDetails& details, const std::optional<std::string>& placement, Ad ad) {
    Info::ClickInfo info;
    info.Ad = ad;
    info.Placement = placement.value_or("");
    info.Network = details.Network.value_or("");
    info.Mediation = Mediation;
    return info;
}

void AdExtensions::PrintExtras(const Sdk::AdRequest& request, Ad ad) {
    // The full qualification is needed because the AdExtensions of this namespace hides the one
    // that has ToLogString.
    std::string text = "AdMob " + QX::Ads::AdExtensions::ToLogString(ad) + " ad request extra args:\n";
    for (const auto& [key, value] : request.Extras) text += "\t" + key + ": " + value + "\n";
    Tools::AdsDebug::Log(text);
}

// The native object is only observed, so an entry that was valid earlier can stop being so.
bool AdExtensions::IsValid(const std::shared_ptr<Sdk::AdapterResponseInfo>& response) {
    return response && !response->native.expired();
}

std::optional<std::string> AdExtensions::FloorExtra(double floorCpi) {
    // Times 1000 turns the price per impression into a CPM, and times 100 turns that into cents.
    // The fraction is cut, not rounded: 0.002567 gives 256.7 and is sent as "256".
    const double scaled = std::trunc(floorCpi * 1000.0 * 100.0);
    // Must come before the cast, since converting an out-of-range double to int32_t is undefined.
    // A floor of 21475 gives 2147500000, just above the limit. NaN needs the isfinite test because
    // it passes both comparisons.
    if (!std::isfinite(scaled) || scaled < std::numeric_limits<int32_t>::min() || scaled > std::numeric_limits<int32_t>::max()) {
        Tools::AdsDebug::LogWarning("AdMob floor " + std::to_string(floorCpi) + " USD does not fit the \"rusd\" extra; not sent.");
        return std::nullopt;
    }
    return std::to_string(static_cast<int32_t>(scaled));
}

}  // namespace QX::Ads::Providers
