#pragma once

#include "QX/Ads/Conditions/CooldownAdConditionConfig.h"
#include "QX/Ads/Conditions/IAdsConditions.h"
#include "QX/Ads/IAdsSessionValues.h"

namespace QX::Ads::Conditions {

// Met once more than `Cooldown` seconds have passed since the last show of `AfterAdType`.
// A kind without show times (Banner) is never met.
class CooldownAdCondition : public IAdsCondition {
public:
    CooldownAdCondition(IAdsSessionValues& sessionValues, CooldownAdConditionConfig config);
    bool IsMet(const Placement& placement) override;

private:
    IAdsSessionValues& sessionValues_;
    CooldownAdConditionConfig config_;
};

}  // namespace QX::Ads::Conditions
