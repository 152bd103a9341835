#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QX/Ads/Ad.h"
#include "QX/Ads/AdCallbackResult.h"
#include "QX/Ads/AdDetails.h"
#include "QX/Ads/AdFailure.h"
#include "QX/Ads/Info/ClickInfo.h"
#include "QX/Ads/Info/RevenuePaidInfo.h"
#include "QX/Ads/Info/RevenueWaterfallInfo.h"
#include "Vantor/Services/Mediation/MobileAdsFake.h"

namespace QX::Ads::Providers {

// Google Mobile Ads errors as the core's failures.
class AdErrorExtensions {
public:
    using Sdk = Vantor::MobileAdsFake;

    static AdFailure ToAdFailure(const Sdk::AdError& error, AdFailureReason reason);
    static AdCallbackResult ToAdCallbackResult(const Sdk::AdError& error, AdFailureReason reason, const Sdk::Ad& ad);
    // Codes 1 and 3 are no fill, 2 and 4 no connection; any other code keeps the given reason.
    static AdFailure ConvertAdFailure(int32_t code, AdFailureReason reason, const std::optional<Sdk::ResponseInfo>& response);
    static Info::RevenueWaterfallInfo ConvertWaterfallInfo(const std::optional<Sdk::ResponseInfo>& response);
};

// Google Mobile Ads ads, paid values and requests as the core's records.
class AdExtensions {
public:
    using Sdk = Vantor::MobileAdsFake;
    static constexpr const char* Mediation = "AdMob";

    static AdDetails ToAdDetails(const Sdk::Ad& ad, const std::string& adUnitId);
    static AdDetails WithRevenue(AdDetails details, std::optional<double> revenue, const std::string& currency);
    // None for a negative or non-finite paid value.
    static std::optional<Info::RevenuePaidInfo> ToRevenuePaidInfo(const Sdk::AdValue& value, const std::string& adUnitId,
                                                                  const std::optional<std::string>& placement,
                                                                  const Sdk::ResponseInfo& response, Ad ad);
    static Info::ClickInfo ToClickInfo(const AdDetails& details, const std::optional<std::string>& placement, Ad ad);
    static void PrintExtras(const Sdk::AdRequest& request, Ad ad);
    // Backed by a live native response of the SDK.
    static bool IsValid(const std::shared_ptr<Sdk::AdapterResponseInfo>& response);
    // The request extra "rusd" for a floor per impression in USD: hundredths of a CPM; none when
    // the value does not fit 32 bits.
    static std::optional<std::string> FloorExtra(double floorCpi);
};

}  // namespace QX::Ads::Providers
