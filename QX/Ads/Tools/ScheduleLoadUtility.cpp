/*
 * Loads an Empty ad unit now or after a delay, with the caller's status variable as the guard
 * against scheduling it twice.
 */
#include "QX/Ads/Tools/ScheduleLoadUtility.h"

#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Vantor/Async/Timers.h"

namespace QX::Ads::Components::Ads::Tools {

void ScheduleLoadUtility::ScheduleLoadImpl(Providers::IAdUnit& adUnit, Providers::AdUnitStatus& status,
                                           Quorvik::Engine::TimeSpan delay) {
    if (status != Providers::AdUnitStatus::Empty) return;
    if (delay <= Quorvik::Engine::TimeSpan::zero()) {
        adUnit.Load();
        return;
    }
    std::weak_ptr<Providers::IAdUnit> unit = adUnit.weak_from_this();
    if (unit.expired()) {
        ::QX::Ads::Tools::AdsDebug::CheckLogic("ad unit " + adUnit.AdUnitId() + " is not shared, can't schedule its load");
        return;
    }
    // Set only after the ownership check, so a refused unit stays Empty and can be asked again.
    // Once it is set, a further call returns at the first test.
    status = Providers::AdUnitStatus::LoadingScheduled;
    Vantor::Timers::After(AdsControllerConfig::TotalSeconds(delay), [unit] {
        if (auto alive = unit.lock()) alive->Load();
    });
}

}  // namespace QX::Ads::Components::Ads::Tools
