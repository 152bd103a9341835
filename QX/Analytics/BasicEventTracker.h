#pragma once

#include <cstdint>
#include <memory>

#include "QX/Analytics/EventTrackerBase.h"
#include "QX/Analytics/IAnalyticsTracker.h"
#include "QX/Analytics/ILevelStatsTracker.h"
#include "QX/Analytics/TrackEventBuilder.h"

namespace QX::Analytics {

// The ad SDK's front tracker: builds the game's and the SDK's events and fans each out to the
// per-service trackers below it. Main thread only: every operation shares one builder.
class BasicEventTracker : public EventTrackerBase, public IAnalyticsTracker {
public:
    static constexpr const char* TemplatePath = "Ondrel/BasicEventTracker";
    // The shipped template: the front tracker with the level statistics on its object, the
    // catalogue, and the Firebase and Adjust trackers on children.
    static void RegisterTemplate();

    void Initialize() override;
    void TrackAdNotShown(AdFailInfo info) override;
    void TrackRevenue(AdShowInfo info) override;
    void TrackAdClick(AdClickInfo info) override;
    void TrackFirstInterstitialSave(AdShowInfo info) override;

    TrackEventBuilder& LevelStatsEvent(const Text& levelId, const Text& position, const Text& placement) override;
    void TrackInterstitialPlacementWatched(int32_t lifetimeWatchCount) override;
    void TrackRewardedAdPlacementWatched(int32_t lifetimeWatchCount) override;
    virtual bool IsInitialized() const { return isInitialized; }
    virtual ILevelStatsTracker* LevelStatsTracker() const { return levelStatsTracker; }
    virtual TrackEventBuilder& LevelStartEvent(const Text& levelId, const Text& position, const Text& placement,
                                               const Text& levelState);
    virtual TrackEventBuilder& LevelExitEvent(const Text& levelId, const Text& position, const Text& placement);
    virtual TrackEventBuilder& LevelFinishEvent(const Text& levelId, const Text& position, const Text& result,
                                                const Text& placement);
    virtual void TrackLevelReachedIfNecessary(int32_t levelIndex);
    virtual TrackEventBuilder& ButtonTapEvent(const Text& buttonName);
    virtual TrackEventBuilder& SessionStartEvent(int32_t sessionCount, const Text& sessionType);
    virtual TrackEventBuilder& HintUseEvent(const Text& levelId, const Text& hintType);
    virtual TrackEventBuilder& NewEvent(const AnalyticEvent& event);

    // "complete_level_" and the number with at least two digits.
    static std::string LevelReachedName(int32_t levelIndex);

private:
    // Cleared and set to `event`.
    TrackEventBuilder& Begin(const AnalyticEvent& event);
    CoreLevelStats CoreStats() const;
    void TrackWatched(const AnalyticEvent& watch, const std::vector<AdWatchMilestone>& milestones, const char* format,
                      int32_t count);

    ILevelStatsTracker* levelStatsTracker = nullptr;
    std::unique_ptr<TrackEventBuilder> eventBuilder;
    bool isInitialized = false;
};

}  // namespace QX::Analytics
