#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QX/Ads/Odeeo/OdeeoAudioAdUnit.h"
#include "QX/Ads/Odeeo/OdeeoSdkSettings.h"
#include "QX/Ads/Providers/IAdsProvider.h"
#include "Vantor/Events/EventHandle.h"

namespace QX::Ads::Providers {

// Starts the Odeeo SDK and routes its audio events, by placement id, to the audio units. Every
// SDK callback is handled on the main thread, in arrival order.
class OdeeoAdsProvider : public IAdsProvider {
public:
    explicit OdeeoAdsProvider(std::shared_ptr<OdeeoSdkSettings> settings);
    ~OdeeoAdsProvider() override;

    void Initialize(std::shared_ptr<AdsControllerConfig> config, std::function<void(bool)> initializeCallback) override;
    std::shared_ptr<IInterstitialAdUnit> CreateInterstitialAdUnit(Settings) override { return nullptr; }
    std::shared_ptr<IRewardedAdUnit> CreateRewardedAdUnit(Settings) override { return nullptr; }
    std::shared_ptr<IBannerAdUnit> CreateBannerAdUnit(Settings) override { return nullptr; }
    // A second unit of a placement id is refused.
    std::shared_ptr<IAudioAdUnit> CreateAudioAdUnit(Settings adUnitSettings) override;
    std::shared_ptr<IAppOpenAdUnit> CreateAppOpenAdUnit(Settings) override { return nullptr; }
    void OpenDebugMenu() override {}
    void SetUserId(const std::string& userId) override;
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool doNotSell) override;
    void SetIsAgeRestrictedUser(bool flag) override;
    void OnApplicationPause(bool paused) override;

private:
    // Runs `work` with the placement's unit on the main thread; an unknown placement is logged.
    void Route(const char* event, const std::string& placement, std::function<void(OdeeoAudioAdUnit&)> work);
    void Subscribe();
    void DropInitializationHandlers();

    std::shared_ptr<OdeeoSdkSettings> settings;
    std::map<std::string, std::shared_ptr<OdeeoAudioAdUnit>> audioIconAdUnits;
    Vantor::EventHandle successHandle, failureHandle;
    std::vector<Vantor::EventHandle> routeHandles;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace QX::Ads::Providers
