/*
 * The contract between the ads controller and a loading strategy. Startup calls begin the loading,
 * the On... notifications tell the loader how loads and shows ended so that it can plan the next
 * load, and the two gates answer whether a unit may load, with a reason when it may not.
 */
#pragma once

#include <string>
#include <utility>

#include "QX/Ads/Ad.h"
#include "QX/Ads/AdCallbackResult.h"
#include "QX/Ads/AdChannel.h"
#include "QX/Ads/Providers/IAdUnit.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace QX::Ads::Loader {

// Decides when each unit loads. `report`, when given, collects readable lines.
class IAdsLoader {
public:
    using Gate = std::pair<bool, std::string>;
    using TimeSpan = Quorvik::Engine::TimeSpan;

    virtual ~IAdsLoader() = default;
    virtual void StartupAll(bool useStartupDelays, std::string* report) = 0;
    virtual void StartupGroup(Ad type, AdChannel channel, TimeSpan delay, std::string* report) = 0;
    // Brings forward loads that are still waiting for their delay.
    virtual void FlushScheduledLoading(Ad type, AdChannel channel, std::string* report) = 0;
    virtual Gate CanStartup(Providers::IAdUnit& adUnit) = 0;
    virtual Gate CanRetry(Providers::IAdUnit& adUnit) = 0;
    virtual void OverrideRetryDelay(float minDelay, float maxDelay) = 0;
    // Comes before the load and show notifications, because an implementation may set up its
    // per-unit bookkeeping here.
    virtual void InitializeAdUnits() = 0;
    virtual void OnAdLoadFailed(Providers::IAdUnit& adUnit, const AdFailure& failure) = 0;
    virtual void OnAdLoaded(Providers::IAdUnit& adUnit) = 0;
    virtual void OnAdShown(Providers::IAdUnit& adUnit, const AdCallbackResult& result) = 0;
    virtual void OnAdShowFailed(Providers::IAdUnit& adUnit, const AdFailure& failure) = 0;
};

}  // namespace QX::Ads::Loader
