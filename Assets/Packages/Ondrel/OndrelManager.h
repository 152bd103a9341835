#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "QX/Ads/IAdsSessionValues.h"

// The game side of the ad SDK. So far the game progress the ads controller keeps in its session
// values; the controller hands them over when it starts.
class OndrelManager {
public:
    static inline std::shared_ptr<QX::Ads::IAdsSessionValues> sessionValues;

    // The ad controller's age test, set while the controller runs.
    static inline std::function<bool()> controllerAgeRestricted;

    // False without a controller.
    static bool IsAgeRestricted() { return controllerAgeRestricted && controllerAgeRestricted(); }
    // 0 without a controller.
    static int32_t AdsGameProgress() { return sessionValues ? sessionValues->GameProgress() : 0; }
};
