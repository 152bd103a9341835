/*
 * Keeps two sets of counters for a level, the totals and the slice, and writes both to Prefs.
 * Update adds frame time while isOnLevel is set, TrackHintUse adds hints, and OnPauseHandler
 * restarts the slice alone. The presence of KeyIsOnLevel marks a level that was still open when
 * the run stopped. At the next start the pending values are checked, loaded and cleared in that
 * order, before OnLevelEnter overwrites them.
 */
#include "QX/Analytics/LevelStats.h"

#include <cmath>
#include <limits>

#include "Vantor/Frame/Time.h"
#include "Vantor/Prefs/Prefs.h"

namespace QX::Analytics {

namespace {

using Vantor::Prefs;

// The limits are tested before the cast, since converting a double outside the int32_t range is
// undefined. 59.9 gives 59, NaN gives 0 and 3e9 gives 2147483647.
int32_t Seconds(double time) {
    if (!std::isfinite(time) || time <= 0.0) return 0;
    if (time >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(time);
}

// A stored time that is negative, not finite or not a float reads as 0.
double StoredTime(const char* key) {
    const float value = Prefs::GetFloat(key, 0.0f);
    return std::isfinite(value) && value > 0.0f ? static_cast<double>(value) : 0.0;
}

int32_t StoredCount(const char* key) {
    const int32_t value = Prefs::GetInt(key, 0);
    return value > 0 ? value : 0;
}

// Stays at the maximum once there, as signed overflow is undefined.
int32_t Increment(int32_t value) { return value < std::numeric_limits<int32_t>::max() ? value + 1 : value; }

// Stored as floats: a time past the float range saves as the largest float.
float AsFloat(double time) {
    const double largest = static_cast<double>(std::numeric_limits<float>::max());
    return static_cast<float>(time < largest ? time : largest);
}

}  // namespace

int32_t LevelStats::LevelTimeInSeconds() const { return Seconds(levelTime); }
int32_t LevelStats::LevelStatsTimeInSeconds() const { return Seconds(levelStatsTime); }

// Leaving a level deletes the key instead of writing 0, because the check at the next start asks
// only whether the key exists.
void LevelStats::SetOnLevel(bool on) {
    isOnLevel = on;
    if (on) Prefs::SetInt(KeyIsOnLevel, 1);
    else Prefs::DeleteKey(KeyIsOnLevel);
    Prefs::Save();
}

void LevelStats::SaveTimes() const {
    Prefs::SetFloat(KeyLevelTime, AsFloat(levelTime));
    Prefs::SetFloat(KeyStatsLevelTime, AsFloat(levelStatsTime));
    Prefs::Save();
}

void LevelStats::SaveHints() const {
    Prefs::SetInt(KeyHintUsed, levelHintUsed);
    Prefs::SetInt(KeyStatsHintUsed, levelStatsHintUsed);
    Prefs::Save();
}

void LevelStats::Update() {
    if (!isOnLevel) return;
    const float delta = Vantor::Time::unscaledDeltaTime();
    autoSaveTime += delta;
    // The save comes before this frame's delta is added, so the stored times leave out the current
    // frame.
    if (autoSaveTime >= static_cast<float>(autoSavePeriod)) {
        autoSaveTime = 0.0f;
        SaveTimes();
    }
    if (returnFromBackground) {
        // This frame's time was spent in the background.
        returnFromBackground = false;
        return;
    }
    levelTime += delta;
    levelStatsTime += delta;
}

void LevelStats::OnLevelEnter(const Text& levelId, const Text& position, const Text& placement) {
    SetOnLevel(true);
    levelTime = levelStatsTime = 0.0;
    levelHintUsed = levelStatsHintUsed = 0;
    cachedLevelId = levelId;
    cachedPosition = position;
    cachedPlacement = placement;
    Prefs::SetString(KeyCachedLevelId, levelId.value_or(""));
    Prefs::SetString(KeyCachedPosition, position.value_or(""));
    Prefs::SetString(KeyCachedPlacement, placement.value_or(""));
    SaveHints();
    SaveTimes();
}

void LevelStats::OnLevelResume() { SetOnLevel(true); }
void LevelStats::OnLevelPause() { SetOnLevel(false); }
void LevelStats::OnLevelExit() { SetOnLevel(false); }
void LevelStats::OnLevelFinish() { SetOnLevel(false); }

void LevelStats::TrackHintUse() {
    levelHintUsed = Increment(levelHintUsed);
    levelStatsHintUsed = Increment(levelStatsHintUsed);
    SaveHints();
}

// The level totals go on. Saving the zeroed slice at once keeps a run killed in the background
// from reporting the old slice a second time.
void LevelStats::OnPauseHandler() {
    levelStatsTime = 0.0;
    levelStatsHintUsed = 0;
    returnFromBackground = true;
    SaveHints();
    SaveTimes();
}

bool LevelStats::HasPendingValuesFromLastSession() const { return Prefs::HasKey(KeyIsOnLevel); }

void LevelStats::LoadPendingValues() {
    levelTime = StoredTime(KeyLevelTime);
    levelStatsTime = StoredTime(KeyStatsLevelTime);
    levelHintUsed = StoredCount(KeyHintUsed);
    levelStatsHintUsed = StoredCount(KeyStatsHintUsed);
    cachedLevelId = Prefs::GetString(KeyCachedLevelId, "");
    cachedPosition = Prefs::GetString(KeyCachedPosition, "");
    cachedPlacement = Prefs::GetString(KeyCachedPlacement, "");
}

// Removes only the marker key; the other stored values stay until OnLevelEnter or a later save
// overwrites them.
void LevelStats::ClearPendingValues() {
    levelTime = levelStatsTime = 0.0;
    levelHintUsed = levelStatsHintUsed = 0;
    cachedLevelId.reset();
    cachedPosition.reset();
    cachedPlacement.reset();
    Prefs::DeleteKey(KeyIsOnLevel);
    Prefs::Save();
}

}  // namespace QX::Analytics
