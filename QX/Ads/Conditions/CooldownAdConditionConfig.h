#pragma once

#include <string>

#include "QX/Ads/Ad.h"

namespace QX::Ads::Conditions {

// A cooldown rule's tuning, built in code by the game's condition component.
struct CooldownAdConditionConfig {
    float Cooldown = 0.0f;  // seconds
    Ad AfterAdType = Ad::Banner;
    std::string Description;
};

}  // namespace QX::Ads::Conditions
