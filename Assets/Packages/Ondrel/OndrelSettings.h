#pragma once

#include <cstdint>
#include <vector>

// The ad SDK's settings. So far its early-interstitial stages: while the game progress is below
// the last stage's level, the game asks for the early interstitial unit.
class OndrelSettings {
public:
    struct Stage {
        double PriceFloor = 0.0;
        int32_t MaxLevel = 0;
    };
    struct EarlyInters {
        std::vector<Stage> stages;
    };

    static inline EarlyInters earlyInters;

    static const EarlyInters& EarlyIntersConfig() { return earlyInters; }
};
