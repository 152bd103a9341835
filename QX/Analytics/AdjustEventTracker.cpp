/*
 * Turns analytics records into events for the Adjust service. The TrackEvent overloads and the ad
 * methods build a map of texts, and Send decides from the event's flags and token whether it goes
 * out. The ad methods take their event definitions from the catalogue, so they do nothing until
 * Init has supplied it; TrackEvent gets its event from the caller and does not need it. Revenue
 * goes another way: it is checked by RevenueRouting and handed to revenueTracker, without passing
 * through Send.
 */
#include "QX/Analytics/AdjustEventTracker.h"

#include "QX/Analytics/AnalyticsData.h"
#include "QX/Analytics/RevenueRouting.h"
#include "QX/Utilities/DevLog.h"

namespace QX::Analytics {

namespace {
using Parameters = std::map<std::string, std::string>;
// A null text adds no key, while an empty one is sent as an empty value.
void AddText(Parameters& parameters, const char* name, const Text& value) {
    if (value) parameters[name] = *value;
}
}  // namespace

void AdjustEventTracker::Send(const AnalyticEvent& event, Parameters callbackParameters) {
    if (!HasFlag(event.affectedAnalytics, AffectedAnalytics::Adjust)) return;
    const auto token = event.GetAdjustToken();
    // Both tests are needed: a token made of blanks comes back trimmed to empty text, not null.
    if (!token || token->empty()) {
        Utilities::DevLog::Warn(Utilities::LogCategory::Analytics,
                                "Event <" + event.EventName() + "> is flagged for Adjust without a token; not sent");
        return;
    }
    Vantor::AdjustFake::Event adjust;
    adjust.token = *token;
    adjust.callbackParameters = std::move(callbackParameters);
    Vantor::AdjustFake::Instance().TrackEvent(adjust);
}

void AdjustEventTracker::SetConsent(bool hasConsent) {
    auto& adjust = Vantor::AdjustFake::Instance();
    adjust.TrackMeasurementConsent(hasConsent);
    adjust.TrackThirdPartySharing({hasConsent});
}

void AdjustEventTracker::TrackEvent(const AnalyticEvent& event, const std::vector<AnalyticParameter>& parameters) {
    Parameters callback;
    // The map holds one value per name, so when a name is repeated the last parameter wins.
    // Numbers go out in their text form.
    for (const auto& parameter : parameters) callback[parameter.Name] = parameter.StringValue;
    Send(event, std::move(callback));
}

void AdjustEventTracker::TrackEvent(const AnalyticEvent& event, const AnalyticParameter& parameter) {
    Send(event, {{parameter.Name, parameter.StringValue}});
}

void AdjustEventTracker::TrackEvent(const AnalyticEvent& event) { Send(event, {}); }

void AdjustEventTracker::TrackAdClick(AdClickInfo info) {
    if (analyticsData == nullptr) return;
    Parameters parameters;
    AddText(parameters, "ad_format", info.AdFormat);
    AddText(parameters, "network", info.Network);
    AddText(parameters, "placement", info.Placement);
    AddText(parameters, "placement_id", info.NetworkPlacementId);
    AddText(parameters, "ad_review_creative_id", info.AdReviewCreativeId);
    Send(analyticsData->EventMonetizationAdClick(), std::move(parameters));
}

void AdjustEventTracker::TrackAdNotShown(AdFailInfo info) {
    if (analyticsData == nullptr) return;
    Parameters parameters;
    AddText(parameters, "placement", info.Placement);
    parameters["count_in_row"] = std::to_string(info.CountInRow);
    AddText(parameters, "reason", info.Reason);
    parameters["error_code"] = std::to_string(info.ErrorCode);
    AddText(parameters, "ad_format", info.AdFormat);
    AddText(parameters, "network", info.Network);
    AddText(parameters, "mediation", info.Mediation);
    // Unlike the other texts, the game mode is left out when it is empty as well as when it is
    // null.
    if (info.GameMode && !info.GameMode->empty()) parameters["mode"] = *info.GameMode;
    Send(analyticsData->EventMonetizationAdNotShown(), std::move(parameters));
}

void AdjustEventTracker::TrackRevenue(AdShowInfo info) {
    // Needs both the catalogue, for the routing, and the revenue tracker; with either one unset
    // the revenue is dropped without a log entry.
    if (analyticsData == nullptr || revenueTracker == nullptr) return;
    if (!RevenueRouting::Reaches(*analyticsData, info, AffectedAnalytics::Adjust)) return;
    revenueTracker->Track(info);
}

}  // namespace QX::Analytics
