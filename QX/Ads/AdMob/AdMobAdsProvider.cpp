/*
 * Starts the mobile ads SDK, applies the age setting once it is up, and creates the ad units.
 * Start-up passes through two callbacks: the SDK's own, then one posted to the main thread that
 * does the work and reports back.
 */
#include "QX/Ads/AdMob/AdMobAdsProvider.h"

#include <functional>

#include "QX/Ads/AdMob/AdMobInterstitialProvider.h"
#include "QX/Ads/AdMob/AdMobRewardedAdProvider.h"
#include "QX/Ads/Providers/NoopBannerAdUnit.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Services/Mediation/MobileAdsFake.h"

namespace QX::Ads {
// Defined with the prepare step; named here so every program with this provider links its hook.
extern const std::function<bool()> AdmobPrepareStepRegistered;
}  // namespace QX::Ads

namespace QX::Ads::Providers {

namespace {
using Sdk = Vantor::MobileAdsFake;
}

AdMobAdsProvider::AdMobAdsProvider() { (void)&AdmobPrepareStepRegistered; }

// Tells a start-up step still waiting in the queue that its provider is gone.
AdMobAdsProvider::~AdMobAdsProvider() { *alive = false; }

void AdMobAdsProvider::Initialize(std::shared_ptr<AdsControllerConfig>, std::function<void(bool)> initializeCallback) {
    std::weak_ptr<bool> live = alive;
    Sdk::Instance().Initialize([this, live, callback = std::move(initializeCallback)] {
        // The SDK may answer on its own thread.
        Vantor::MainThread::Post([this, live, callback] {
            // The captured this may dangle by now, so the flag is checked before any member is
            // read. If the provider is gone, the caller's callback is not called at all.
            auto still = live.lock();
            if (!still || !*still) return;
            auto& sdk = Sdk::Instance();
            // Starts from the current configuration so that settings other than the age tag are
            // kept.
            Sdk::RequestConfiguration configuration = sdk.GetRequestConfiguration().value_or(Sdk::RequestConfiguration{});
            // With no value given the tag stays as it was; false is written as an explicit False.
            if (isAgeRestrictedUser)
                configuration.TagForUnderAgeOfConsent =
                    *isAgeRestrictedUser ? Sdk::UnderAgeTag::True : Sdk::UnderAgeTag::False;
            sdk.SetRequestConfiguration(configuration);
            // Called last, so ad requests made from the callback come after the configuration is
            // set.
            if (callback) callback(true);
        });
    });
}

std::shared_ptr<IInterstitialAdUnit> AdMobAdsProvider::CreateInterstitialAdUnit(Settings settings) {
    if (!settings) return nullptr;
    return std::make_shared<AdMobInterstitialProvider>(*settings);
}

std::shared_ptr<IRewardedAdUnit> AdMobAdsProvider::CreateRewardedAdUnit(Settings settings) {
    if (!settings) return nullptr;
    return std::make_shared<AdMobRewardedAdProvider>(*settings);
}

// With settings, the caller gets a unit object that does nothing rather than null.
std::shared_ptr<IBannerAdUnit> AdMobAdsProvider::CreateBannerAdUnit(Settings settings) {
    if (!settings) return nullptr;
    return std::make_shared<NoopBannerAdUnit>(*settings);
}

void AdMobAdsProvider::OpenDebugMenu() { Sdk::Instance().OpenAdInspector(); }

}  // namespace QX::Ads::Providers
