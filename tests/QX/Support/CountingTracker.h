/*
 * Records the watch counts passed to an analytics tracker, in call order, so tests can compare
 * them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "QX/Analytics/IAnalyticsTracker.h"
#include "QX/Analytics/TrackEventBuilder.h"

// An analytics tracker that keeps the lifetime watch counts it is handed.
class CountingTracker : public QX::Analytics::IAnalyticsTracker {
public:
    QX::Analytics::TrackEventBuilder& LevelStatsEvent(const QX::Analytics::Text&, const QX::Analytics::Text&,
                                                      const QX::Analytics::Text&) override {
        // Every call returns the same member, so the reference stays valid as long as the tracker
        // does.
        return builder;
    }
    void TrackInterstitialPlacementWatched(int32_t count) override { inters.push_back(count); }
    void TrackRewardedAdPlacementWatched(int32_t count) override { rewards.push_back(count); }

    QX::Analytics::TrackEventBuilder builder{1, nullptr};
    // Counts are appended, never summed, so repeated reports remain visible.
    std::vector<int32_t> inters, rewards;
};
