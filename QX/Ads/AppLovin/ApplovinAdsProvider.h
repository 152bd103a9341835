/*
 * Declares the MAX implementation of the ads provider, which gathers unit ids from its Create
 * methods until Initialize uses them. It shares the settings with the interstitial, rewarded and
 * banner units it makes, and keeps none of the units itself. The SDK is a process-wide object, so
 * consent, user id and extra parameters go straight to it and leave no state here.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QX/Ads/AppLovin/IApplovinAdsSettings.h"
#include "QX/Ads/AppLovin/IApplovinNetworkInitializer.h"
#include "QX/Ads/Providers/IAdsProvider.h"

namespace QX::Ads::Providers {

// The provider over the MAX SDK: makes the MAX units and starts the SDK with every unit id.
class ApplovinAdsProvider : public IAdsProvider {
public:
    ApplovinAdsProvider(std::shared_ptr<IApplovinAdsSettings> settings,
                        std::vector<IApplovinNetworkInitializer*> applovinNetworkInitializers);
    ~ApplovinAdsProvider() override;

    void Initialize(std::shared_ptr<AdsControllerConfig> config, std::function<void(bool)> initializeCallback) override;
    std::shared_ptr<IInterstitialAdUnit> CreateInterstitialAdUnit(Settings settings) override;
    std::shared_ptr<IRewardedAdUnit> CreateRewardedAdUnit(Settings settings) override;
    std::shared_ptr<IBannerAdUnit> CreateBannerAdUnit(Settings settings) override;
    // There are no audio units here, so callers must accept null.
    std::shared_ptr<IAudioAdUnit> CreateAudioAdUnit(Settings) override { return nullptr; }
    std::shared_ptr<IAppOpenAdUnit> CreateAppOpenAdUnit(Settings settings) override;
    void OpenDebugMenu() override;
    void SetUserId(const std::string& userId) override;
    void SetHasUserConsent(bool hasUserConsent) override;
    void SetDoNotSell(bool doNotSell) override;
    // The value is dropped and nothing reaches the SDK.
    void SetIsAgeRestrictedUser(bool) override {}

    // Sets an SDK-wide extra parameter and logs it.
    static void SetExtraParameter(const std::string& key, const std::string& value);

    const std::vector<std::string>& AdUnits() const { return adUnits; }
    const std::vector<std::string>& ManagedBackToBackAdUnits() const { return managedBackToBackAdUnits; }

private:
    void RecordUnitId(const Config::AdUnitSettings& settings);

    std::vector<std::string> managedBackToBackAdUnits;
    std::vector<std::string> adUnits;
    std::shared_ptr<IApplovinAdsSettings> settings;
    // Not owned: the objects behind these pointers must still exist when the SDK's start report is
    // handled. Null entries are skipped.
    std::vector<IApplovinNetworkInitializer*> applovinNetworkInitializers;
    Vantor::EventHandle initializedHandle;
    // Holds true until the destructor; queued start reports watch it through a weak pointer.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace QX::Ads::Providers
