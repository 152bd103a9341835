#pragma once

#include <optional>
#include <string>

#include "QX/Ads/Ad.h"
#include "QX/Ads/AdDetails.h"
#include "QX/Ads/AdFailure.h"
#include "QX/Ads/Info/ClickInfo.h"
#include "QX/Ads/Info/RevenuePaidInfo.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"

namespace QX::Ads::Providers {

// The MAX SDK's ad and error infos as the core's records.
class MaxSdkAdInfoUtils {
public:
    using AdInfo = Vantor::MediationNetworkFake::MaxAdInfo;
    using ErrorInfo = Vantor::MediationNetworkFake::MaxErrorInfo;
    using Waterfall = Vantor::MediationNetworkFake::MaxWaterfall;
    using NetworkResponse = Vantor::MediationNetworkFake::MaxNetworkResponse;

    // A negative or non-finite revenue is no revenue at all.
    static bool IsReportableRevenue(double revenue);
    static AdDetails ToAdDetails(const AdInfo& adInfo);
    static Info::RevenuePaidInfo ToRevenuePaidInfo(const AdInfo& adInfo, Ad type, const std::optional<std::string>& placement,
                                                   const std::optional<std::string>& adReviewCreativeId);
    static Info::ClickInfo ToClickInfo(const AdInfo& adInfo, Ad type, const std::optional<std::string>& placement,
                                       const std::optional<std::string>& adReviewCreativeId);
    static AdFailure LoadFailure(int32_t errorCode, AdFailureReason reason);
    static AdFailure DisplayFailure(const ErrorInfo& errorInfo, const AdInfo& adInfo);
    static Info::RevenueWaterfallInfo WaterfallFromAdInfo(const AdInfo& adInfo);
    static Info::RevenueWaterfallInfo WaterfallFromErrorInfo(const ErrorInfo* errorInfo);
    // The first of the largest latencies; null for an empty list.
    static const NetworkResponse* SelectNetworkWithMaxLatency(const Waterfall& waterfall);
    // A floor per impression as CPM to two decimals, ties to even; a negative or non-finite
    // floor, or one whose CPM is not finite, is none (the last logged for the unit).
    static std::optional<double> FloorCpm(std::optional<double> cpi, const std::string& adUnitId);
    // The floor as CPM text in the invariant form ("2.5").
    static std::string CpmText(double cpm);

private:
    static Info::RevenueWaterfallInfo FromWaterfall(const std::optional<Waterfall>& waterfall);
};

}  // namespace QX::Ads::Providers
