/*
 * Connects level and app events to LevelStats and sends its slice through the front tracker's
 * shared builder. Initialize has to run first, because without a tracker FlushStats sends nothing.
 * FlushStatsFromLastSession belongs before the first OnLevelEnter, which would overwrite the
 * stored values.
 */
#include "QX/Analytics/LevelStatsTracker.h"

#include "QX/Analytics/AnalyticsData.h"
#include "QX/Analytics/IAnalyticsTracker.h"
#include "QX/Analytics/LevelStats.h"
#include "QX/Analytics/TrackEventBuilder.h"

namespace QX::Analytics {

// Reports the level totals, not the slice, so the numbers do not drop back after a trip to the
// background.
CoreLevelStats LevelStatsTracker::CoreStats() const {
    if (levelStats == nullptr) return {};
    return {levelStats->LevelTimeInSeconds(), levelStats->LevelHintUsed()};
}

void LevelStatsTracker::Initialize() {
    tracker = GetComponent<IAnalyticsTracker>();
    if (levelStats == nullptr) levelStats = GetComponent<Analytics::LevelStats>();
}

void LevelStatsTracker::FlushStats() {
    if (tracker == nullptr || levelStats == nullptr) return;
    auto& builder =
        tracker->LevelStatsEvent(levelStats->CachedLevelId(), levelStats->CachedPosition(), levelStats->CachedPlacement());
    if (ConfigureEvent(builder)) builder.Track();
}

void LevelStatsTracker::FlushStatsOnLevel() {
    if (levelStats != nullptr && levelStats->IsOnLevel()) FlushStats();
}

// Reads levelStats without a null check; FlushStats has made that check before calling.
bool LevelStatsTracker::ConfigureEvent(TrackEventBuilder& builder) {
    builder.Add(AnalyticsData::PARAM_TIME_SPENT, levelStats->LevelStatsTimeInSeconds())
        .Add(AnalyticsData::PARAM_HINT_USED, levelStats->LevelStatsHintUsed());
    return true;
}

// Calls FlushStats directly, since isOnLevel is not restored from the store and FlushStatsOnLevel
// would send nothing. The values are cleared even when no event went out.
void LevelStatsTracker::FlushStatsFromLastSession() {
    if (levelStats == nullptr || !levelStats->HasPendingValuesFromLastSession()) return;
    levelStats->LoadPendingValues();
    FlushStats();
    levelStats->ClearPendingValues();
}

void LevelStatsTracker::OnLevelEnter(const Text& levelId, const Text& position, const Text& placement) {
    if (levelStats != nullptr) levelStats->OnLevelEnter(levelId, position, placement);
}

// The flush comes first: LevelStats::OnLevelExit ends the on-level state that FlushStatsOnLevel
// requires.
void LevelStatsTracker::OnLevelExit() {
    FlushStatsOnLevel();
    if (levelStats != nullptr) levelStats->OnLevelExit();
}

void LevelStatsTracker::OnLevelFinish() {
    FlushStatsOnLevel();
    if (levelStats != nullptr) levelStats->OnLevelFinish();
}

void LevelStatsTracker::OnHintUse(const Text&) {
    if (levelStats != nullptr) levelStats->TrackHintUse();
}

// Sends the slice before LevelStats zeroes it; in the other order the event would carry 0 seconds
// and 0 hints.
void LevelStatsTracker::OnPauseHandler(bool paused) {
    if (!paused || levelStats == nullptr) return;
    FlushStatsOnLevel();
    levelStats->OnPauseHandler();
}

void LevelStatsTracker::OnLevelRestart() { FlushStatsOnLevel(); }

void LevelStatsTracker::OnLevelResume() {
    if (levelStats != nullptr) levelStats->OnLevelResume();
}

void LevelStatsTracker::OnLevelPause() {
    if (levelStats != nullptr) levelStats->OnLevelPause();
}

}  // namespace QX::Analytics
