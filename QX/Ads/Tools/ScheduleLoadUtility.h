#pragma once

#include "QX/Ads/Providers/IAdUnit.h"

namespace QX::Ads::Components::Ads::Tools {

// The one implementation of IAdUnit::ScheduleLoad.
class ScheduleLoadUtility {
public:
    // Only from Empty: a zero or negative delay loads at once; otherwise the status becomes
    // LoadingScheduled and Load() runs after `delay` of real time. The wait holds the unit
    // weakly: a unit gone before it ends is not touched. A unit not owned by a shared pointer
    // cannot be waited on and is refused ("Check logic").
    static void ScheduleLoadImpl(Providers::IAdUnit& adUnit, Providers::AdUnitStatus& status,
                                 Quorvik::Engine::TimeSpan delay);
};

}  // namespace QX::Ads::Components::Ads::Tools
