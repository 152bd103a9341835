/*
 * Converts events and ad reports into Firebase parameters and logs them when the event is flagged
 * for Firebase. General events are converted parameter by parameter, other ad reports are
 * assembled by hand from their info, and both end in Log, which holds the flag check. Revenue
 * takes another path, through RevenueRouting and the revenue tracker. Ad reports and revenue need
 * the catalogue from Init and are dropped without it, while general events do not.
 */
#include "QX/Analytics/FirebaseEventTracker.h"

#include "QX/Analytics/AnalyticsData.h"
#include "QX/Analytics/RevenueRouting.h"
#include "QX/Utilities/DevLog.h"

namespace QX::Analytics {

using P = Vantor::FirebaseFake::Parameter;

namespace {
// An absent value leaves the parameter out; a present but empty one is still sent.
void AddText(std::vector<P>& parameters, const char* name, const Text& value) {
    if (value) parameters.push_back(P::Text(name, *value));
}
}  // namespace

void FirebaseEventTracker::Log(const AnalyticEvent& event, const std::vector<P>& parameters) {
    if (!HasFlag(event.affectedAnalytics, AffectedAnalytics::Firebase)) return;
    Vantor::FirebaseFake::Instance().LogEvent(event.EventName(), parameters);
}

void FirebaseEventTracker::SetConsent(bool hasConsent) {
    using Fake = Vantor::FirebaseFake;
    // Sets the analytics storage consent and no other consent type.
    Fake::Instance().SetConsent({{Fake::ConsentType::AnalyticsStorage,
                                  hasConsent ? Fake::ConsentStatus::Granted : Fake::ConsentStatus::Denied}});
}

void FirebaseEventTracker::TrackEvent(const AnalyticEvent& event, const std::vector<AnalyticParameter>& parameters) {
    std::vector<P> converted;
    converted.reserve(parameters.size());
    // Conversion comes before the flag check in Log, so a parameter that cannot be converted logs
    // an error even for an event that is not flagged for Firebase.
    for (const auto& parameter : parameters) {
        P one;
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
    // Wrapped in a one-element list so that conversion and its failure handling stay in one
    // overload.
    TrackEvent(event, std::vector<AnalyticParameter>{parameter});
}

void FirebaseEventTracker::TrackEvent(const AnalyticEvent& event) { Log(event, {}); }

void FirebaseEventTracker::TrackAdClick(AdClickInfo info) {
    if (analyticsData == nullptr) return;
    std::vector<P> parameters;
    AddText(parameters, "ad_format", info.AdFormat);
    AddText(parameters, "network", info.Network);
    AddText(parameters, "placement", info.Placement);
    AddText(parameters, "placement_id", info.NetworkPlacementId);
    AddText(parameters, "ad_review_creative_id", info.AdReviewCreativeId);
    Log(analyticsData->EventMonetizationAdClick(), parameters);
}

void FirebaseEventTracker::TrackFirstInterstitialSave(AdShowInfo info) {
    if (analyticsData == nullptr) return;
    std::vector<P> parameters;
    parameters.push_back(P::Double("value", info.Revenue));
    AddText(parameters, "currency", info.Currency);
    AddText(parameters, "ad_source", info.Network);
    AddText(parameters, "ad_unit_name", info.AdUnitIdentifier);
    AddText(parameters, "mediation", info.Mediation);
    Log(analyticsData->EventFirstInterstitialSave(), parameters);
}

void FirebaseEventTracker::TrackAdNotShown(AdFailInfo info) {
    if (analyticsData == nullptr) return;
    std::vector<P> parameters;
    AddText(parameters, "placement", info.Placement);
    parameters.push_back(P::Integer("count_in_row", info.CountInRow));
    AddText(parameters, "reason", info.Reason);
    parameters.push_back(P::Integer("error_code", info.ErrorCode));
    AddText(parameters, "ad_format", info.AdFormat);
    AddText(parameters, "network", info.Network);
    AddText(parameters, "mediation", info.Mediation);
    // Unlike the AddText calls above, this check and the next also leave out an empty string.
    if (info.AdUnitName && !info.AdUnitName->empty()) parameters.push_back(P::Text("ad_unit_name", *info.AdUnitName));
    if (info.GameMode && !info.GameMode->empty()) parameters.push_back(P::Text("mode", *info.GameMode));
    const auto& waterfall = info.WaterfallInfo;
    // The waterfall parameters are added as a group or not at all, and both latencies are sent as
    // text, not as numbers.
    if (!waterfall.IsEmpty()) {
        AddText(parameters, "waterfall_name", waterfall.Name);
        AddText(parameters, "waterfall_test_name", waterfall.TestName);
        parameters.push_back(P::Text("waterfall_latency", std::to_string(waterfall.Latency)));
        AddText(parameters, "waterfall_network_name", waterfall.NetworkName);
        parameters.push_back(P::Text("waterfall_network_latency", std::to_string(waterfall.NetworkLatency)));
    }
    Log(analyticsData->EventMonetizationAdNotShown(), parameters);
}

void FirebaseEventTracker::TrackRevenue(AdShowInfo info) {
    if (analyticsData == nullptr || revenueTracker == nullptr) return;
    // The revenue tracker logs without looking at event flags, so whether Firebase gets this ad's
    // revenue has to be decided here.
    if (!RevenueRouting::Reaches(*analyticsData, info, AffectedAnalytics::Firebase)) return;
    revenueTracker->Track(analyticsData->EventMonetizationAdRevenue().EventName(), info);
}

}  // namespace QX::Analytics
