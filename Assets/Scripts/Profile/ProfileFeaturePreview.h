#pragma once

#include <cstdint>

#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"

// How close the player is to the next mechanic marked for preview, from before to after a victory.
struct MechanicPreviewProgressData {
    FeatureType feature = FeatureType::None;
    float previousProgress = 0.0f;
    float currentProgress = 0.0f;
    bool isReached = false;
};

namespace Profile::Segment {

// The victory screen's preview of the next mechanic; never saved.
class ProfileFeaturePreview : public Quorvik::Engine::ProfileSegment {
public:
    static std::shared_ptr<ProfileFeaturePreview> New() { return std::make_shared<ProfileFeaturePreview>(); }

    // The main-track level number + 1 of the current profile.
    static bool TryGetNextLevel(int32_t& nextLevel);
    static bool TryBuildProgressData(int32_t currentLevel, MechanicPreviewProgressData& data);
    static float CalculateProgress(int32_t level, int32_t fromLevel, int32_t toLevel);

    bool HasPreviewFeature(MechanicPreviewProgressData& data) const;
    bool IsMechanicPreviewActive() const;
};

}  // namespace Profile::Segment
