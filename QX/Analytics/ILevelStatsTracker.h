#pragma once

#include <cstdint>

#include "QX/Analytics/AnalyticText.h"

namespace QX::Analytics {

// The level totals: whole seconds and hints since the level was entered.
struct CoreLevelStats {
    int32_t TimeSpentInSeconds = 0;
    int32_t HintsUsed = 0;
};

// The level-statistics tracker beside the front tracker.
class ILevelStatsTracker {
public:
    virtual ~ILevelStatsTracker() = default;
    virtual CoreLevelStats CoreStats() const = 0;
    virtual void OnLevelEnter(const Text& levelId, const Text& position, const Text& placement) = 0;
    virtual void OnLevelExit() = 0;
    virtual void OnLevelFinish() = 0;
    virtual void OnHintUse(const Text& hintType) = 0;
    virtual void Initialize() = 0;
    virtual void FlushStatsFromLastSession() = 0;
};

}  // namespace QX::Analytics
