/*
 * Copies one shown ad into an Adjust revenue record and sends it. Track picks the source from the
 * mediation name, then calls AddParameters, which a subclass can override, to fill in the rest
 * before the record goes out.
 */
#include "QX/Analytics/AdjustRevenueTracker.h"

#include "QX/Analytics/AnalyticsData.h"
#include "QX/Utilities/DevLog.h"

namespace OndrelMobile::Analytics {

using QX::Analytics::AnalyticsData;

void AdjustRevenueTracker::Track(const QX::Analytics::AdShowInfo& info) {
    Vantor::AdjustFake::AdRevenue revenue;
    // Case-sensitive: any other mediation counts as MAX.
    revenue.source = info.Mediation && *info.Mediation == AnalyticsData::PLATFORM_ADMOB ? "admob" : "applovin_max_sdk";
    AddParameters(revenue, info);
    Vantor::AdjustFake::Instance().TrackAdRevenue(revenue);
}

void AdjustRevenueTracker::AddParameters(Vantor::AdjustFake::AdRevenue& revenue, const QX::Analytics::AdShowInfo& info) {
    if (!info.Currency || info.Currency->empty()) QX::Utilities::DevLog::Error("Ad revenue reported without currency code");
    revenue.revenue = info.Revenue;
    // A null currency falls back to the default, so the revenue is still sent after the error
    // above.
    revenue.currency = info.Currency.value_or(AnalyticsData::DEFAULT_CURRENCY);
    revenue.adRevenueNetwork = info.Network.value_or("");
    revenue.adRevenueUnit = info.AdUnitIdentifier.value_or("");
    revenue.adRevenuePlacement = info.Placement.value_or("");
    auto add = [&revenue](const char* name, const QX::Analytics::Text& value) {
        if (value) revenue.callbackParameters[name] = *value;
    };
    add("ad_format", info.AdFormat);
    add("placement_id", info.NetworkPlacementId);
    add("ad_review_creative_id", info.AdReviewCreativeId);
    // The extras are written last, so one named "placement_id" replaces the value set above.
    if (info.AdditionalParameters)
        for (const auto& extra : *info.AdditionalParameters) revenue.callbackParameters[extra.Name] = extra.StringValue;
}

}  // namespace OndrelMobile::Analytics
