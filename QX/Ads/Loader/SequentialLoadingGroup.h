#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "QX/Ads/AdUnits.h"
#include "QX/Ads/IAdsController.h"
#include "QX/Ads/Loader/IAdsLoader.h"
#include "QX/Ads/Tools/ExponentialBackoff.h"

namespace QX::Ads::Loader {

// A waterfall over one group's live unit list: one unit loads at a time, a no-fill moves
// down the list at once, a connection loss retries the same unit with its own back-off, and
// passing the end starts again at the top after the waterfall back-off.
class SequentialLoadingGroup {
public:
    using TimeSpan = Quorvik::Engine::TimeSpan;

    SequentialLoadingGroup(IAdsLoader& loader, const IAdsController& controller, Ad type, AdChannel channel)
        : loader_(loader), controller_(controller), type_(type), channel_(channel) {}

    Ad Type() const { return type_; }
    AdChannel Channel() const { return channel_; }
    int32_t CurrentUnitIndex() const { return currentUnitIndex_; }
    void SetCurrentUnitIndex(int32_t index) { currentUnitIndex_ = index; }
    const Tools::ExponentialBackoff& WaterfallBackoff() const { return waterfallBackoff_; }
    const Tools::ExponentialBackoff& NoConnectionBackoff() const { return noConnectionBackoff_; }

    void Startup(TimeSpan delay, std::string* report);
    // Logs its own report as one line.
    void TryReload(TimeSpan delay);
    void OnAdLoaded(Providers::IAdUnit& adUnit);
    void OnAdLoadFailed(Providers::IAdUnit& adUnit, const AdFailure& failure);
    void OnAdShown(Providers::IAdUnit& adUnit);
    void OnAdShowFailed(Providers::IAdUnit& adUnit);
    void FlushScheduledLoading(std::string* report);

private:
    // The registry's live list of the group (empty before the registry exists).
    AdUnitList<Providers::IAdUnit> List() const {
        auto* units = controller_.AdUnits();
        return units ? units->Get(type_, channel_) : AdUnitList<Providers::IAdUnit>();
    }
    // The unit at the current index (modulo the list length); null for an empty list.
    std::shared_ptr<Providers::IAdUnit> Current() const;
    void LoadNextAdUnit(bool startup, TimeSpan delay, std::string* report);
    // The index of the chosen unit, or -1.
    int32_t FindAvailableUnit(bool startup, std::string* report);

    IAdsLoader& loader_;
    const IAdsController& controller_;
    Ad type_;
    AdChannel channel_;
    Tools::ExponentialBackoff waterfallBackoff_ = Tools::ExponentialBackoff::DefaultFrequency();
    Tools::ExponentialBackoff noConnectionBackoff_ = Tools::ExponentialBackoff::DefaultFrequency();
    int32_t currentUnitIndex_ = 0;
};

}  // namespace QX::Ads::Loader
