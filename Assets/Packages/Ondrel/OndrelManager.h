#pragma once

#include <cstdint>
#include <memory>

#include "QX/Ads/IAdsSessionValues.h"

// The game side of the ad SDK. So far the game progress the ads controller keeps in its session
// values; the controller hands them over when it starts.
class OndrelManager {
public:
    static inline std::shared_ptr<QX::Ads::IAdsSessionValues> sessionValues;

    // 0 without a controller.
    static int32_t AdsGameProgress() { return sessionValues ? sessionValues->GameProgress() : 0; }
};
