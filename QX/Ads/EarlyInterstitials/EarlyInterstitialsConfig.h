#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QX::Ads::EarlyInterstitials {

// The early-interstitials schedule: while the game progress is below the last stage's level the
// early units serve, each stage with its price floor.
struct EarlyInterstitialsConfig {
    struct Stage {
        double PriceFloor = 0.0;
        int32_t MaxLevel = 0;
    };
    std::vector<std::string> EarlyUnitIds;
    std::vector<std::string> LateUnitIds;
    std::vector<Stage> Stages;
    double PriceFloorReductionMultiplier = 1.0;
    int32_t ActivationLevel = 0;
};

}  // namespace QX::Ads::EarlyInterstitials
