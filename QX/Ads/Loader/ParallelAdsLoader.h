/*
 * Declares the loader that treats each unit separately and serves as the base for loaders that
 * order some groups differently. Derived classes reach the shared parts through the protected
 * members, while the controller reference and the state map stay private.
 */
#pragma once

#include <map>
#include <string>

#include "QX/Ads/IAdsControllerInternal.h"
#include "QX/Ads/Loader/IAdsLoader.h"
#include "QX/Ads/Tools/ExponentialBackoff.h"

namespace QX::Ads::Loader {

// Every unit loads by itself; a failed unit retries after its own exponential back-off.
class ParallelAdsLoader : public IAdsLoader {
public:
    // Retry bookkeeping of one unit, stored by value in the map, so units do not share a failure
    // count.
    struct PerUnitState {
        Tools::ExponentialBackoff RetryBackoff = Tools::ExponentialBackoff::DefaultFrequency();
        // False until the unit's settings allow it; OverrideRetryDelay skips the unit while it is
        // false.
        bool CanOverrideRetryDelay = false;
    };

    explicit ParallelAdsLoader(IAdsControllerInternal& controller) : controller_(controller) {}

    void StartupAll(bool useStartupDelays, std::string* report) override;
    void StartupGroup(Ad type, AdChannel channel, TimeSpan delay, std::string* report) override;
    void FlushScheduledLoading(Ad type, AdChannel channel, std::string* report) override;
    Gate CanStartup(Providers::IAdUnit& adUnit) override;
    Gate CanRetry(Providers::IAdUnit& adUnit) override;
    void OverrideRetryDelay(float minDelay, float maxDelay) override;
    void InitializeAdUnits() override;
    void OnAdLoadFailed(Providers::IAdUnit& adUnit, const AdFailure& failure) override;
    void OnAdLoaded(Providers::IAdUnit& adUnit) override;
    void OnAdShown(Providers::IAdUnit& adUnit, const AdCallbackResult& result) override;
    void OnAdShowFailed(Providers::IAdUnit& adUnit, const AdFailure& failure) override;

    const std::map<std::string, PerUnitState>& States() const { return states_; }

protected:
    // Returns true when the unit was loaded or scheduled, which tells the caller to push the next
    // unit back by the preload interval.
    bool StartupAdUnit(Providers::IAdUnit& adUnit, TimeSpan delay, std::string* report);
    // Single exit for reloads after load failures, shows and failed shows, so an override changes
    // all three.
    virtual void TryReload(Providers::IAdUnit& adUnit, TimeSpan delay);
    IAdsControllerInternal& Controller() const { return controller_; }
    // The unit's state; null (with "Check logic") for a unit the loader was not given.
    PerUnitState* State(Providers::IAdUnit& adUnit);

    static std::string Seconds(TimeSpan span);

private:
    // Not owned; the controller must outlive the loader.
    IAdsControllerInternal& controller_;
    std::map<std::string, PerUnitState> states_;
};

}  // namespace QX::Ads::Loader
