#pragma once

#include <memory>

#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/IAdsController.h"
#include "QX/Ads/IAdsSessionValues.h"

namespace QX::Ads {

// Keeps the banner hidden for the configured time of the player's first session.
class FirstSessionLockBannerCondition {
public:
    FirstSessionLockBannerCondition(IAdsSessionValues& sessionValues, std::shared_ptr<AdsControllerConfig> config,
                                    IAdsController& controller)
        : sessionValues_(sessionValues), config_(std::move(config)), controller_(controller) {}

    // In the first session: this lock's banner vote goes false, and true again after
    // BannerFirstSessionLockDuration of game time (a wait nobody awaits).
    void Enable();

private:
    IAdsSessionValues& sessionValues_;
    std::shared_ptr<AdsControllerConfig> config_;
    IAdsController& controller_;
};

}  // namespace QX::Ads
