#pragma once

#include <cstdint>

#include "QX/Analytics/AnalyticText.h"

namespace QX::Analytics {

class TrackEventBuilder;

// The front tracker as the level statistics and the ad-watch counts reach it.
class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    // The shared builder, cleared and set to the statistics event; the caller sends it.
    virtual TrackEventBuilder& LevelStatsEvent(const Text& levelId, const Text& position, const Text& placement) = 0;
    virtual void TrackInterstitialPlacementWatched(int32_t lifetimeWatchCount) = 0;
    virtual void TrackRewardedAdPlacementWatched(int32_t lifetimeWatchCount) = 0;
};

}  // namespace QX::Analytics
