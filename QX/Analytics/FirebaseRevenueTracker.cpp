/*
 * Builds one parameter list from an ad's revenue info and logs it under the given event name, as
 * "ad_impression", or as both in the impression variant. Nothing here checks event flags, so
 * callers decide beforehand whether Firebase should get the event.
 */
#include "QX/Analytics/FirebaseRevenueTracker.h"

#include "QX/Analytics/AnalyticsData.h"
#include "QX/Utilities/DevLog.h"

namespace QX::Analytics {

using P = Vantor::FirebaseFake::Parameter;

std::vector<P> FirebaseRevenueTracker::RevenueParameters(const AdShowInfo& info) {
    if (!info.Currency || info.Currency->empty()) Utilities::DevLog::Error("Ad revenue reported without currency code");
    std::vector<P> parameters;
    auto text = [&parameters](const char* name, const Text& value) {
        if (value) parameters.push_back(P::Text(name, *value));
    };
    text("ad_source", info.Network);
    text("ad_format", info.AdFormat);
    parameters.push_back(P::Double("value", info.Revenue));
    // Added to each revenue event, since the default replaces an absent currency.
    parameters.push_back(P::Text("currency", info.Currency.value_or(AnalyticsData::DEFAULT_CURRENCY)));
    text("placement", info.Placement);
    text("placement_id", info.NetworkPlacementId);
    text("ad_review_creative_id", info.AdReviewCreativeId);
    text("ad_unit_name", info.AdUnitIdentifier);
    text("mediation", info.Mediation);
    if (info.AdditionalParameters)
        for (const auto& extra : *info.AdditionalParameters) {
            P parameter;
            // An extra that cannot be converted is skipped and the revenue event still goes out,
            // whereas FirebaseEventTracker::TrackEvent gives up the whole event.
            if (FirebaseTrackerUtilities::CreateFirebaseParameter(extra, parameter)) parameters.push_back(parameter);
        }
    return parameters;
}

void FirebaseRevenueTracker::Log(const std::string& eventName, const std::vector<P>& parameters) {
    Vantor::FirebaseFake::Instance().LogEvent(eventName, parameters);
}

void FirebaseRevenueTracker::Track(const std::string& eventName, const AdShowInfo& info) {
    Log(eventName, RevenueParameters(info));
}

void FirebaseImpressionRevenueTracker::Track(const std::string& eventName, const AdShowInfo& info) {
    if (!info.Mediation || info.Mediation->empty())
        Utilities::DevLog::Error("Please fill Mediation info for AdShowInfo to tack revenue events correctly");
    auto parameters = RevenueParameters(info);
    // Logged before "ad_platform" is appended below, so that addition goes into "ad_impression"
    // and not into the original event.
    if (trackOriginalImpression) Log(eventName, parameters);
    if (info.Mediation) parameters.push_back(P::Text("ad_platform", *info.Mediation));
    Log("ad_impression", parameters);
}

}  // namespace QX::Analytics
