/*
 * Describes what the core needs from an ad network: initialization, a maker for each ad format,
 * and the user's privacy choices. The makers return shared pointers, as the units rely on shared
 * ownership.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "QX/Ads/Config/AdUnitSettings.h"
#include "QX/Ads/Providers/IAudioAdUnit.h"
#include "QX/Ads/Providers/IBannerAdUnit.h"
#include "QX/Ads/Providers/IFullscreenAdUnit.h"

namespace QX::Ads {
// A forward declaration is enough, because the config is only named inside a shared_ptr here; code
// that reads it must include its header.
class AdsControllerConfig;
}

namespace QX::Ads::Providers {

// One ad network. Each Create* gives null when the network does not serve the format.
class IAdsProvider {
public:
    using Settings = std::shared_ptr<Config::AdUnitSettings>;

    virtual ~IAdsProvider() = default;
    // `initializeCallback` receives true on success, false on failure, once.
    virtual void Initialize(std::shared_ptr<AdsControllerConfig> config, std::function<void(bool)> initializeCallback) = 0;
    // Test the result of these makers before use, since null is an ordinary answer.
    virtual std::shared_ptr<IInterstitialAdUnit> CreateInterstitialAdUnit(Settings settings) = 0;
    virtual std::shared_ptr<IRewardedAdUnit> CreateRewardedAdUnit(Settings settings) = 0;
    virtual std::shared_ptr<IBannerAdUnit> CreateBannerAdUnit(Settings settings) = 0;
    virtual std::shared_ptr<IAudioAdUnit> CreateAudioAdUnit(Settings settings) = 0;
    virtual std::shared_ptr<IAppOpenAdUnit> CreateAppOpenAdUnit(Settings settings) = 0;
    virtual void OpenDebugMenu() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool status) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetIsAgeRestrictedUser(bool isAgeRestrictedUser) = 0;
    // The only operation with a default: a network that ignores pausing need not override it.
    virtual void OnApplicationPause(bool /*pauseStatus*/) {}
};

}  // namespace QX::Ads::Providers
