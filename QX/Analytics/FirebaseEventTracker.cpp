#include "QX/Analytics/FirebaseEventTracker.h"

#include "QX/Analytics/AnalyticsData.h"
#include "QX/Analytics/RevenueRouting.h"
#include "QX/Utilities/DevLog.h"

namespace QX::Analytics {

namespace {
void AddText(std::vector<FirebaseParameter>& parameters, const char* name, const Text& value) {
    if (value) parameters.push_back({name, *value});
}
}  // namespace

void FirebaseEventTracker::Log(const AnalyticEvent& event, const std::vector<FirebaseParameter>& parameters) {
    if (!HasFlag(event.affectedAnalytics, AffectedAnalytics::Firebase)) return;
    if (auto* sink = FirebaseTrackerUtilities::Sink()) sink->LogEvent(event.EventName(), parameters);
}

void FirebaseEventTracker::SetConsent(bool hasConsent) {
    if (auto* sink = FirebaseTrackerUtilities::Sink()) sink->SetAnalyticsStorageConsent(hasConsent);
}

void FirebaseEventTracker::TrackEvent(const AnalyticEvent& event, const std::vector<AnalyticParameter>& parameters) {
    std::vector<FirebaseParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& parameter : parameters) {
        FirebaseParameter one;
        if (!FirebaseTrackerUtilities::CreateFirebaseParameter(parameter, one)) {
            // The whole call fails, as the service refuses a parameter it has no form for.
            Utilities::DevLog::Error(Utilities::LogCategory::Analytics,
                                     "Parameter <" + parameter.Name + "> of <" + event.EventName() + "> has no type");
            return;
        }
        converted.push_back(std::move(one));
    }
    Log(event, converted);
}

void FirebaseEventTracker::TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) {
    TrackEvent(event, std::vector<AnalyticParameter>{parameter});
}

void FirebaseEventTracker::TrackEvent(const AnalyticEvent& event) { Log(event, {}); }

void FirebaseEventTracker::TrackAdClick(AdClickInfo info) {
    if (analyticsData == nullptr) return;
    std::vector<FirebaseParameter> parameters;
    AddText(parameters, "ad_format", info.AdFormat);
    AddText(parameters, "network", info.Network);
    AddText(parameters, "placement", info.Placement);
    AddText(parameters, "placement_id", info.NetworkPlacementId);
    AddText(parameters, "ad_review_creative_id", info.AdReviewCreativeId);
    Log(analyticsData->EventMonetizationAdClick(), parameters);
}

void FirebaseEventTracker::TrackFirstInterstitialSave(AdShowInfo info) {
    if (analyticsData == nullptr) return;
    std::vector<FirebaseParameter> parameters;
    parameters.push_back({"value", info.Revenue});
    AddText(parameters, "currency", info.Currency);
    AddText(parameters, "ad_source", info.Network);
    AddText(parameters, "ad_unit_name", info.AdUnitIdentifier);
    AddText(parameters, "mediation", info.Mediation);
    Log(analyticsData->EventFirstInterstitialSave(), parameters);
}

void FirebaseEventTracker::TrackAdNotShown(AdFailInfo info) {
    if (analyticsData == nullptr) return;
    std::vector<FirebaseParameter> parameters;
    AddText(parameters, "placement", info.Placement);
    parameters.push_back({"count_in_row", static_cast<int64_t>(info.CountInRow)});
    AddText(parameters, "reason", info.Reason);
    parameters.push_back({"error_code", static_cast<int64_t>(info.ErrorCode)});
    AddText(parameters, "ad_format", info.AdFormat);
    AddText(parameters, "network", info.Network);
    AddText(parameters, "mediation", info.Mediation);
    if (info.AdUnitName && !info.AdUnitName->empty()) parameters.push_back({"ad_unit_name", *info.AdUnitName});
    if (info.GameMode && !info.GameMode->empty()) parameters.push_back({"mode", *info.GameMode});
    const auto& waterfall = info.WaterfallInfo;
    if (!waterfall.IsEmpty()) {
        AddText(parameters, "waterfall_name", waterfall.Name);
        AddText(parameters, "waterfall_test_name", waterfall.TestName);
        parameters.push_back({"waterfall_latency", std::to_string(waterfall.Latency)});
        AddText(parameters, "waterfall_network_name", waterfall.NetworkName);
        parameters.push_back({"waterfall_network_latency", std::to_string(waterfall.NetworkLatency)});
    }
    Log(analyticsData->EventMonetizationAdNotShown(), parameters);
}

void FirebaseEventTracker::TrackRevenue(AdShowInfo info) {
    if (analyticsData == nullptr || revenueTracker == nullptr) return;
    if (!RevenueRouting::Reaches(*analyticsData, info, AffectedAnalytics::Firebase)) return;
    revenueTracker->Track(analyticsData->EventMonetizationAdRevenue().EventName(), info);
}

}  // namespace QX::Analytics
