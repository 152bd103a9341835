/*
 * Works out how far the player has come towards the next previewed mechanic. TryGetNextLevel takes
 * the level from the current profile's statistics, and TryBuildProgressData turns it into two
 * progress values, one for the level before and one for the level itself. HasPreviewFeature joins
 * both steps, while IsMechanicPreviewActive also asks the configuration switch.
 */
#include "Assets/Scripts/Profile/ProfileFeaturePreview.h"

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"

namespace Profile::Segment {

bool ProfileFeaturePreview::TryGetNextLevel(int32_t& nextLevel) {
    nextLevel = 0;
    ProfileStatistics* statistics = nullptr;
    if (!Quorvik::Engine::ProfileManager::Segment(statistics)) return false;
    nextLevel = ProfileStatistics::Add(statistics->LevelsProgression(), 1);
    return true;
}

bool ProfileFeaturePreview::TryBuildProgressData(int32_t currentLevel, MechanicPreviewProgressData& data) {
    data = {};
    FeatureType feature = FeatureType::None;
    int32_t previous = 1;
    if (!ProgressSettings::HasNextPreviewFeature(currentLevel, feature, previous)) return false;
    int32_t opening = 0;
    if (ProgressSettings::LevelFeature(feature, opening)) {
        data.isReached = currentLevel == opening;
        // Without a known opening level at least one above the previous one, both progress values
        // stay 0, yet the feature is still reported.
        if (static_cast<int64_t>(opening) - previous >= 1) {
            // With a previous level of 10 and an opening at 20, level 15 gives 0.5 now and 0.4
            // before.
            data.currentProgress = CalculateProgress(currentLevel, previous, opening);
            data.previousProgress = CalculateProgress(currentLevel - 1, previous, opening);
        }
    }
    data.feature = feature;
    return true;
}

float ProfileFeaturePreview::CalculateProgress(int32_t level, int32_t fromLevel, int32_t toLevel) {
    // Subtracted in 64 bits, since the difference of two 32-bit levels can overflow.
    const int64_t span = static_cast<int64_t>(toLevel) - fromLevel;
    if (span < 1) return 0.0f;
    return 1.0f - static_cast<float>(static_cast<int64_t>(toLevel) - level) / static_cast<float>(span);
}

bool ProfileFeaturePreview::HasPreviewFeature(MechanicPreviewProgressData& data) const {
    data = {};
    int32_t next = 0;
    return TryGetNextLevel(next) && TryBuildProgressData(next, data);
}

bool ProfileFeaturePreview::IsMechanicPreviewActive() const {
    int32_t next = 0;
    FeatureType feature = FeatureType::None;
    int32_t previous = 1;
    // The order of the tests matters: TryGetNextLevel fills `next` before HasNextPreviewFeature
    // reads it.
    return MigrateSetting::ProgressConfig().isMechanicPreviewEnabled && TryGetNextLevel(next) &&
           ProgressSettings::HasNextPreviewFeature(next, feature, previous);
}

}  // namespace Profile::Segment
