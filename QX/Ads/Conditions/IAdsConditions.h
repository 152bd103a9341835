#pragma once

#include <string>

#include "QX/Ads/IAdsSessionValues.h"
#include "QX/Ads/Tools/AdShowContext.h"

namespace QX::Ads::Conditions {

// A condition set that may veto a show or an automatic load.
class IAdsConditions {
public:
    virtual ~IAdsConditions() = default;
    virtual bool CanShowInterstitial(const Placement& placement) = 0;
    virtual bool CanShowDoubleInterstitial(const Placement& placement) = 0;
    virtual bool CanShowAppOpenAd(const Placement& placement) = 0;
    virtual bool CanPlayAudioAds(const Placement& placement) = 0;
    virtual bool CanShowAdUnit(const std::string& adUnitId, const Tools::AdShowContext& context) = 0;
    virtual bool CanAutoloadAdUnit(const std::string& /*adUnitId*/) { return true; }
    virtual void Configure() = 0;
};

// One rule.
class IAdsCondition {
public:
    virtual ~IAdsCondition() = default;
    virtual bool IsMet(const Placement& placement) = 0;
};

}  // namespace QX::Ads::Conditions
