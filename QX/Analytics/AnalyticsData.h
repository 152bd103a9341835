/*
 * Holds the event catalogue as a loadable asset, together with the names that event parameters are
 * sent under. The front tracker's template loads it from ResourcePath, and the front tracker reads
 * events through the accessors and passes a raw pointer to the service trackers below it, so they
 * share one instance. Fixed events are stored whole, while the level-reached and ad-watch lists
 * are matched by index or count, and BasicEventTracker composes the event name on a match.
 * Accessors that return references point into the asset, so those references last no longer than
 * it does.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "QX/Analytics/AdWatchMilestone.h"
#include "QX/Analytics/AffectedAnalytics.h"
#include "QX/Analytics/AnalyticEvent.h"
#include "QX/Analytics/AnalyticParameter.h"
#include "QX/Analytics/LevelReachedData.h"
#include "Vantor/Resources/Asset.h"

namespace QX::Analytics {

// The authored event catalogue of the analytics trackers: which events exist, where each goes
// and its attribution token.
class AnalyticsData : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "QX.Analytics.AnalyticsData";
    // BasicEventTracker::RegisterTemplate loads the asset by this path and names it in the error
    // logged when nothing is found there.
    static constexpr const char* ResourcePath = "Ondrel/AnalyticsData";
    // Attribution tokens are six characters long.
    static constexpr size_t TokenLength = 6;

    // BasicEventTracker::LevelReachedName appends the number padded to two digits, so level 7
    // gives "complete_level_07".
    static constexpr const char* LEVEL_REACHED_PREFIX = "complete_level_";
    // BasicEventTracker::TrackWatched replaces "{0}" with the watch count, 5 giving
    // "ad_watch_5_int". The marker must stay in both formats: the replacement relies on finding
    // it, and std::string::replace throws for a position past the end.
    static constexpr const char* AD_WATCH_INTERSTITIAL_FORMAT = "ad_watch_{0}_int";
    static constexpr const char* AD_WATCH_REWARDED_FORMAT = "ad_watch_{0}_rw";
    // FirebaseEventTracker and FirebaseRevenueTracker spell names such as "placement" and
    // "ad_format" as literals of their own, so a rename here needs the same change there, or one
    // parameter reaches the service under two names.
    static constexpr const char* PARAM_PLACEMENT = "placement";
    static constexpr const char* PARAM_NETWORK_PLACEMENT_ID = "placement_id";
    static constexpr const char* PARAM_COUNT_IN_ROW = "count_in_row";
    static constexpr const char* PARAM_REASON = "reason";
    static constexpr const char* PARAM_AD_FORMAT = "ad_format";
    static constexpr const char* PARAM_REVENUE = "revenue";
    static constexpr const char* PARAM_CURRENCY = "currency";
    static constexpr const char* PARAM_NETWORK = "network";
    static constexpr const char* PARAM_LEVEL_ID = "level_id";
    static constexpr const char* PARAM_LEVEL_NUMBER = "level_number";
    static constexpr const char* PARAM_POSITION = "position";
    static constexpr const char* PARAM_LEVEL_STATE = "level_state";
    static constexpr const char* PARAM_TIME_SPENT = "time_spent";
    static constexpr const char* PARAM_HINT_USED = "hints_used";
    static constexpr const char* PARAM_BUTTON_NAME = "button_name";
    static constexpr const char* PARAM_HINT_TYPE = "hint_type";
    static constexpr const char* PARAM_SESSION_COUNT = "session_count";
    static constexpr const char* PARAM_SESSION_TYPE = "session_type";
    static constexpr const char* PARAM_RESULT = "result";
    static constexpr const char* PARAM_ERROR_CODE = "error_code";
    static constexpr const char* PARAM_WATERFALL_NETWORK_LATENCY = "waterfall_network_latency";
    static constexpr const char* PARAM_WATERFALL_NETWORK_NAME = "waterfall_network_name";
    static constexpr const char* PARAM_WATERFALL_LATENCY = "waterfall_latency";
    static constexpr const char* PARAM_WATERFALL_TEST_NAME = "waterfall_test_name";
    static constexpr const char* PARAM_WATERFALL_NAME = "waterfall_name";
    static constexpr const char* PARAM_AD_REVIEW_CREATIVE_ID = "ad_review_creative_id";
    static constexpr const char* PARAM_GAME_MODE = "mode";
    static constexpr const char* PARAM_INTERNET_CONNECTION = "internet_connection";
    static constexpr const char* PARAM_MEDIATION = "mediation";
    // FirebaseRevenueTracker::RevenueParameters sends this when an ad's Currency is absent.
    static constexpr const char* DEFAULT_CURRENCY = "USD";
    static constexpr const char* PLATFORM_ADMOB = "AdMob";

    AnalyticEvent eventMonetizationAdNotShown;
    AnalyticEvent eventMonetizationAdRevenue;
    AnalyticEvent eventMonetizationAdClick;
    AnalyticEvent eventLevelStarted;
    AnalyticEvent eventLevelStats;
    AnalyticEvent eventLevelExited;
    AnalyticEvent eventLevelFinished;
    AnalyticEvent eventButtonTap;
    AnalyticEvent eventSessionStart;
    AnalyticEvent eventHintUse;
    AnalyticEvent eventFirstInterstitialSave;
    AnalyticEvent eventAdWatchInterstitial;
    AnalyticEvent eventAdWatchRewardedAd;
    // Searched from the front for an exact level index, and the first match wins, so a second
    // entry for the same level has no effect. A level with no entry sends no level-reached event.
    std::vector<LevelReachedData> levelReachedData;
    // Matched by equality with the reported lifetime count: an entry for 5 fires when 5 is
    // reported, and a count that went from 4 straight to 6 would pass it over.
    std::vector<AdWatchMilestone> interstitialAdWatchMilestones;
    std::vector<AdWatchMilestone> rewardedAdWatchMilestones;
    AffectedAnalytics bannerMonetizationTrackers = AffectedAnalytics::Nothing;

    const AnalyticEvent& EventMonetizationAdNotShown() const { return eventMonetizationAdNotShown; }
    const AnalyticEvent& EventMonetizationAdRevenue() const { return eventMonetizationAdRevenue; }
    const AnalyticEvent& EventMonetizationAdClick() const { return eventMonetizationAdClick; }
    const AnalyticEvent& EventLevelStarted() const { return eventLevelStarted; }
    const AnalyticEvent& EventLevelStats() const { return eventLevelStats; }
    const AnalyticEvent& EventLevelExited() const { return eventLevelExited; }
    const AnalyticEvent& EventLevelFinished() const { return eventLevelFinished; }
    const AnalyticEvent& EventButtonTap() const { return eventButtonTap; }
    const AnalyticEvent& EventSessionStart() const { return eventSessionStart; }
    const AnalyticEvent& EventHintUse() const { return eventHintUse; }
    const AnalyticEvent& EventFirstInterstitialSave() const { return eventFirstInterstitialSave; }
    const AnalyticEvent& EventAdWatchInterstitial() const { return eventAdWatchInterstitial; }
    const AnalyticEvent& EventAdWatchRewardedAd() const { return eventAdWatchRewardedAd; }
    const std::vector<LevelReachedData>& LevelReachedDataList() const { return levelReachedData; }
    const std::vector<AdWatchMilestone>& InterstitialAdWatchMilestones() const { return interstitialAdWatchMilestones; }
    const std::vector<AdWatchMilestone>& RewardedAdWatchMilestones() const { return rewardedAdWatchMilestones; }
    AffectedAnalytics BannerMonetizationTrackers() const { return bannerMonetizationTrackers; }

    // The Long parameter "internet_connection": 1 when the device reports any reachability.
    static AnalyticParameter InternetConnectionParameter();

    // Reads the catalogue. Every attribution token must be six characters and differ from the
    // others: one that does not is dropped with an error line naming it, so its event is not
    // sent to the attribution service instead of counting under another event's token.
    static bool FromJson(const nlohmann::ordered_json& json, AnalyticsData& out, std::string& error);
    // BasicEventTracker::RegisterTemplate calls this before it registers the factory that loads
    // ResourcePath.
    static bool Register();
};

}  // namespace QX::Analytics
