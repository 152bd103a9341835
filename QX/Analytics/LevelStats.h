#pragma once

#include <cstdint>

#include "QX/Analytics/AnalyticText.h"
#include "Vantor/Core/Behaviour.h"

namespace QX::Analytics {

// Counts unscaled play time and hints while a level is open, as level totals and as the slice
// since the last statistics event, and mirrors them into the preferences store so that a run
// killed on a level can report them at the next start.
class LevelStats : public Vantor::Behaviour {
public:
    static constexpr const char* KeyIsOnLevel = "level_stats_is_on_level";
    static constexpr const char* KeyLevelTime = "level_stats_level_time";
    static constexpr const char* KeyStatsLevelTime = "level_stats_stats_level_time";
    static constexpr const char* KeyHintUsed = "level_stats_hint_used";
    static constexpr const char* KeyStatsHintUsed = "level_stats_stats_hint_used";
    static constexpr const char* KeyCachedLevelId = "level_stats_cached_level_id";
    static constexpr const char* KeyCachedPosition = "level_stats_cached_position";
    static constexpr const char* KeyCachedPlacement = "level_stats_cached_placement";

    // Seconds between saves of the times while on a level.
    int32_t autoSavePeriod = 1;

    bool IsOnLevel() const { return isOnLevel; }
    double LevelTime() const { return levelTime; }
    double LevelStatsTime() const { return levelStatsTime; }
    int32_t LevelHintUsed() const { return levelHintUsed; }
    int32_t LevelStatsHintUsed() const { return levelStatsHintUsed; }
    // Truncated towards zero, within 0 and the 32-bit maximum.
    int32_t LevelTimeInSeconds() const;
    int32_t LevelStatsTimeInSeconds() const;
    const Text& CachedLevelId() const { return cachedLevelId; }
    const Text& CachedPosition() const { return cachedPosition; }
    const Text& CachedPlacement() const { return cachedPlacement; }

    void OnLevelEnter(const Text& levelId, const Text& position, const Text& placement);
    void OnLevelResume();
    void OnLevelPause();
    void OnLevelExit();
    void OnLevelFinish();
    void TrackHintUse();
    // The app went to the background: the slice restarts and the next frame counts nothing.
    void OnPauseHandler();
    bool HasPendingValuesFromLastSession() const;
    // The values the last run saved, into memory.
    void LoadPendingValues();
    void ClearPendingValues();

protected:
    void Update() override;

private:
    void SetOnLevel(bool on);
    void SaveTimes() const;
    void SaveHints() const;

    bool isOnLevel = false;
    bool returnFromBackground = false;
    float autoSaveTime = 0.0f;
    double levelTime = 0.0;
    double levelStatsTime = 0.0;
    int32_t levelHintUsed = 0;
    int32_t levelStatsHintUsed = 0;
    Text cachedLevelId;
    Text cachedPosition;
    Text cachedPlacement;
};

}  // namespace QX::Analytics
