#pragma once

#include <memory>

#include "QX/Ads/AdCallbackResult.h"
#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/AdUnits.h"
#include "QX/Ads/IAdsSessionValues.h"
#include "QX/Utilities/CompositeBool.h"
#include "Vantor/Events/Event.h"

namespace QX::Ads {

// The ad controller as plug-ins, the loading observer, the preload command and the selection
// hold it.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    Vantor::Event<const Placement&> InterstitialDidShow;
    Vantor::Event<const Placement&, const AdCallbackResult&> RewardedDidShow;
    Vantor::Event<const Placement&, const AdCallbackResult&> AppOpenDidShow;

    // Null before the controller initialised.
    virtual Ads::AdUnits* AdUnits() const = 0;
    virtual IAdsSessionValues& SessionValues() const = 0;
    virtual bool IsReadyToLoadAds() const = 0;
    virtual Utilities::CompositeBool& IsBannerEnabled() const = 0;
    // Null before the controller initialised.
    virtual std::shared_ptr<AdsControllerConfig> Config() const = 0;
    virtual void SyncConditions() = 0;
    virtual void SetIsAgeRestrictedUser(bool isAgeRestrictedUser) = 0;
};

}  // namespace QX::Ads
