/*
 * Turns game and ad happenings into analytic events for the service trackers collected by
 * EventTrackerBase::Initialize. Level, button, session and hint methods pick a catalogue event,
 * fill the shared builder through Begin and return it to the caller; ad reports, level-reached
 * events and watch counts go straight to the trackers. Until Initialize has run the tracker list
 * is empty, so nothing arrives. Level start, exit, finish and hint methods also notify the
 * optional level statistics tracker. Without a catalogue, builder events start from a default
 * event, and the level-reached and watch methods send nothing.
 */
#include "QX/Analytics/BasicEventTracker.h"

#include <cstdlib>

#include "QX/Analytics/AdjustEventTracker.h"
#include "QX/Analytics/FirebaseEventTracker.h"
#include "QX/Analytics/LevelStats.h"
#include "QX/Analytics/LevelStatsTracker.h"
#include "QX/Utilities/DevLog.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Resources/Resources.h"

namespace QX::Analytics {

namespace {
// A function-local static gives a reference that stays valid after the call, so a builder method
// can start from it just as it would from a catalogue event.
const AnalyticEvent& None() {
    static const AnalyticEvent none;
    return none;
}
}  // namespace

void BasicEventTracker::RegisterTemplate() {
    // The catalogue type is registered ahead of the factory, which loads an asset of that type.
    AnalyticsData::Register();
    Vantor::Templates::Register(TemplatePath, [] {
        auto* object = Vantor::SceneObject::Create("BasicEventTracker");
        auto* tracker = object->AddComponent<BasicEventTracker>();
        // The qualified name is needed, because inside this class plain AnalyticsData finds the
        // inherited accessor method. Before "::" the lookup ignores functions, which is why
        // AnalyticsData::ResourcePath works as it stands.
        tracker->analyticsData = Vantor::Resources::Load<Analytics::AnalyticsData>(AnalyticsData::ResourcePath);
        if (!tracker->analyticsData)
            Utilities::DevLog::Error(Utilities::LogCategory::Analytics,
                                     std::string("No event catalogue <") + AnalyticsData::ResourcePath + ">");
        // The statistics components go on the tracker's own object, because Initialize looks for
        // ILevelStatsTracker with GetComponent.
        object->AddComponent<LevelStats>();
        object->AddComponent<Analytics::LevelStatsTracker>();
        // The service trackers sit on child objects, where EventTrackerBase::Initialize collects
        // them with GetComponentsInChildren.
        auto* firebase = Vantor::SceneObject::Create("Firebase", object->transform())->AddComponent<FirebaseEventTracker>();
        // FirebaseEventTracker::TrackRevenue returns without sending while this is null.
        firebase->revenueTracker = std::make_shared<FirebaseImpressionRevenueTracker>();
        auto* adjust = Vantor::SceneObject::Create("Adjust", object->transform())->AddComponent<AdjustEventTracker>();
        adjust->revenueTracker = std::make_shared<OndrelMobile::Analytics::AdjustRevenueTracker>();
        return object;
    });
}

void BasicEventTracker::Initialize() {
    // The base fills the tracker list and hands each tracker the catalogue. It runs ahead of the
    // flush below, so that anything the flush sends through this object has trackers and a builder
    // to use.
    EventTrackerBase::Initialize();
    // Replaces a builder that Begin may have made earlier, so a reference returned before
    // Initialize must not be used after it.
    eventBuilder = std::make_unique<TrackEventBuilder>(10, this);
    levelStatsTracker = GetComponent<ILevelStatsTracker>();
    if (levelStatsTracker != nullptr) {
        levelStatsTracker->Initialize();
        levelStatsTracker->FlushStatsFromLastSession();
    } else {
        Utilities::DevLog::Warn(Utilities::LogCategory::Analytics,
                                "No level statistics on <" + sceneObject()->name() + ">; levels report no time");
    }
    isInitialized = true;
}

// The info is passed by value, so each service tracker works on its own copy. With an empty
// tracker list the report is dropped, not queued.
void BasicEventTracker::TrackAdNotShown(AdFailInfo info) {
    for (auto* tracker : eventTrackers) tracker->TrackAdNotShown(info);
}
void BasicEventTracker::TrackRevenue(AdShowInfo info) {
    for (auto* tracker : eventTrackers) tracker->TrackRevenue(info);
}
void BasicEventTracker::TrackAdClick(AdClickInfo info) {
    for (auto* tracker : eventTrackers) tracker->TrackAdClick(info);
}
void BasicEventTracker::TrackFirstInterstitialSave(AdShowInfo info) {
    for (auto* tracker : eventTrackers) tracker->TrackFirstInterstitialSave(info);
}

// Hands out the one shared builder, emptied and set to the event. The reference serves one event
// at a time: the next method that goes through Begin clears whatever the caller has not sent yet.
TrackEventBuilder& BasicEventTracker::Begin(const AnalyticEvent& event) {
    // Before Initialize there is no builder yet: one that sends through this tracker serves.
    if (!eventBuilder) eventBuilder = std::make_unique<TrackEventBuilder>(10, this);
    eventBuilder->Clear();
    eventBuilder->SetEvent(event);
    return *eventBuilder;
}

CoreLevelStats BasicEventTracker::CoreStats() const {
    return levelStatsTracker != nullptr ? levelStatsTracker->CoreStats() : CoreLevelStats{};
}

TrackEventBuilder& BasicEventTracker::LevelStatsEvent(const Text& levelId, const Text& position, const Text& placement) {
    const auto* data = AnalyticsData();
    return Begin(data ? data->EventLevelStats() : None())
        .Add(AnalyticsData::PARAM_LEVEL_ID, levelId)
        .Add(AnalyticsData::PARAM_POSITION, position)
        .Add(AnalyticsData::PARAM_PLACEMENT, placement);
}

TrackEventBuilder& BasicEventTracker::LevelStartEvent(const Text& levelId, const Text& position, const Text& placement,
                                                      const Text& levelState) {
    // Runs even without a catalogue, so the statistics follow the level whether or not its event
    // has a definition.
    if (levelStatsTracker != nullptr) levelStatsTracker->OnLevelEnter(levelId, position, placement);
    const auto* data = AnalyticsData();
    return Begin(data ? data->EventLevelStarted() : None())
        .Add(AnalyticsData::PARAM_LEVEL_ID, levelId)
        .Add(AnalyticsData::PARAM_POSITION, position)
        .Add(AnalyticsData::PARAM_PLACEMENT, placement)
        .Add(AnalyticsData::PARAM_LEVEL_STATE, levelState)
        .Add(AnalyticsData::InternetConnectionParameter());
}

TrackEventBuilder& BasicEventTracker::LevelExitEvent(const Text& levelId, const Text& position, const Text& placement) {
    // The exit is recorded before the figures are read, so the event carries the statistics as
    // they stand after OnLevelExit.
    if (levelStatsTracker != nullptr) levelStatsTracker->OnLevelExit();
    const auto stats = CoreStats();
    const auto* data = AnalyticsData();
    return Begin(data ? data->EventLevelExited() : None())
        .Add(AnalyticsData::PARAM_LEVEL_ID, levelId)
        .Add(AnalyticsData::PARAM_POSITION, position)
        .Add(AnalyticsData::PARAM_PLACEMENT, placement)
        .Add(AnalyticsData::PARAM_TIME_SPENT, stats.TimeSpentInSeconds)
        .Add(AnalyticsData::PARAM_HINT_USED, stats.HintsUsed);
}

TrackEventBuilder& BasicEventTracker::LevelFinishEvent(const Text& levelId, const Text& position, const Text& result,
                                                       const Text& placement) {
    // Must precede CoreStats for the same reason as in LevelExitEvent; HintUseEvent uses the
    // opposite order.
    if (levelStatsTracker != nullptr) levelStatsTracker->OnLevelFinish();
    const auto stats = CoreStats();
    const auto* data = AnalyticsData();
    return Begin(data ? data->EventLevelFinished() : None())
        .Add(AnalyticsData::PARAM_LEVEL_ID, levelId)
        .Add(AnalyticsData::PARAM_POSITION, position)
        .Add(AnalyticsData::PARAM_RESULT, result)
        .Add(AnalyticsData::PARAM_PLACEMENT, placement)
        .Add(AnalyticsData::PARAM_TIME_SPENT, stats.TimeSpentInSeconds)
        .Add(AnalyticsData::PARAM_HINT_USED, stats.HintsUsed)
        .Add(AnalyticsData::InternetConnectionParameter());
}

// Pads the digits and puts the sign in front of the padding: 7 gives "complete_level_07", 123
// gives "complete_level_123" and -5 gives "complete_level_-05".
std::string BasicEventTracker::LevelReachedName(int32_t levelIndex) {
    // Widened first because the magnitude of the lowest int32_t does not fit in 32 bits.
    const int64_t value = levelIndex;
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return std::string(AnalyticsData::LEVEL_REACHED_PREFIX) + (value < 0 ? "-" : "") + digits;
}

// Sends at most one event and bypasses the shared builder, so an event that a caller is still
// filling is left untouched.
void BasicEventTracker::TrackLevelReachedIfNecessary(int32_t levelIndex) {
    const auto* data = AnalyticsData();
    if (data == nullptr) return;
    for (const auto& entry : data->LevelReachedDataList()) {
        if (entry.LevelIndex() != levelIndex) continue;
        TrackEvent(AnalyticEvent(entry.AffectedAnalytics(), LevelReachedName(levelIndex), entry.AdjustToken()));
        return;
    }
}

TrackEventBuilder& BasicEventTracker::ButtonTapEvent(const Text& buttonName) {
    const auto* data = AnalyticsData();
    return Begin(data ? data->EventButtonTap() : None()).Add(AnalyticsData::PARAM_BUTTON_NAME, buttonName);
}

TrackEventBuilder& BasicEventTracker::SessionStartEvent(int32_t sessionCount, const Text& sessionType) {
    const auto* data = AnalyticsData();
    return Begin(data ? data->EventSessionStart() : None())
        .Add(AnalyticsData::PARAM_SESSION_COUNT, sessionCount)
        .Add(AnalyticsData::PARAM_SESSION_TYPE, sessionType);
}

TrackEventBuilder& BasicEventTracker::HintUseEvent(const Text& levelId, const Text& hintType) {
    // The time before this hint.
    const auto stats = CoreStats();
    if (levelStatsTracker != nullptr) levelStatsTracker->OnHintUse(hintType);
    const auto* data = AnalyticsData();
    return Begin(data ? data->EventHintUse() : None())
        .Add(AnalyticsData::PARAM_LEVEL_ID, levelId)
        .Add(AnalyticsData::PARAM_HINT_TYPE, hintType)
        .Add(AnalyticsData::PARAM_TIME_SPENT, stats.TimeSpentInSeconds);
}

TrackEventBuilder& BasicEventTracker::NewEvent(const AnalyticEvent& event) { return Begin(event); }

// Sends the general watch event first, then at most one milestone event for the same count. With
// "ad_watch_{0}_rw" and a count of 10, a milestone whose WatchCount is 10 adds "ad_watch_10_rw"
// with its own routing and token.
void BasicEventTracker::TrackWatched(const AnalyticEvent& watch, const std::vector<AdWatchMilestone>& milestones,
                                     const char* format, int32_t count) {
    TrackEvent(watch);
    for (const auto& milestone : milestones) {
        if (milestone.WatchCount != count) continue;
        std::string name = format;
        name.replace(name.find("{0}"), 3, std::to_string(count));
        TrackEvent(AnalyticEvent(milestone.AffectedAnalytics, name, milestone.AdjustToken));
        return;
    }
}

void BasicEventTracker::TrackInterstitialPlacementWatched(int32_t lifetimeWatchCount) {
    const auto* data = AnalyticsData();
    if (data == nullptr) return;
    TrackWatched(data->EventAdWatchInterstitial(), data->InterstitialAdWatchMilestones(),
                 AnalyticsData::AD_WATCH_INTERSTITIAL_FORMAT, lifetimeWatchCount);
}

void BasicEventTracker::TrackRewardedAdPlacementWatched(int32_t lifetimeWatchCount) {
    const auto* data = AnalyticsData();
    if (data == nullptr) return;
    TrackWatched(data->EventAdWatchRewardedAd(), data->RewardedAdWatchMilestones(),
                 AnalyticsData::AD_WATCH_REWARDED_FORMAT, lifetimeWatchCount);
}

}  // namespace QX::Analytics
