/*
 * Connects the provider interface to the MAX SDK. The Create methods record unit ids while
 * building units, and Initialize passes the collected ids to the SDK, so units have to be created
 * first; ids recorded later are not sent by that call. The SDK's start report comes back through
 * an event, and on the main thread the network initialisers, mute state and extra parameter are
 * applied before the caller's callback hears the outcome.
 */
#include "QX/Ads/AppLovin/ApplovinAdsProvider.h"

#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/AppLovin/ApplovinAppOpenAdUnit.h"
#include "QX/Ads/AppLovin/ApplovinBannerAdUnit.h"
#include "QX/Ads/AppLovin/ApplovinInterstitialProvider.h"
#include "QX/Ads/AppLovin/ApplovinRewardedAdProvider.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Vantor/Async/MainThread.h"

namespace QX::Ads::Providers {

namespace {
using Sdk = Vantor::MediationNetworkFake;
}

ApplovinAdsProvider::ApplovinAdsProvider(std::shared_ptr<IApplovinAdsSettings> settings,
                                         std::vector<IApplovinNetworkInitializer*> applovinNetworkInitializers)
    : settings(std::move(settings)), applovinNetworkInitializers(std::move(applovinNetworkInitializers)) {
    managedBackToBackAdUnits.reserve(8);
    adUnits.reserve(8);
}

// The flag goes false first, so a start report that is already posted but has not run yet does
// nothing; dropping the subscription then stops new ones.
ApplovinAdsProvider::~ApplovinAdsProvider() {
    *alive = false;
    Sdk::Max()->OnSdkInitializedEvent -= initializedHandle;
}

void ApplovinAdsProvider::Initialize(std::shared_ptr<AdsControllerConfig> config, std::function<void(bool)> initializeCallback) {
    auto& sdk = *Sdk::Max();
    // The provider lives as long as the controller; the handler goes with it.
    sdk.OnSdkInitializedEvent -= initializedHandle;
    // Weak, so the handler and its posted work do not keep the flag alive; an expired flag and a
    // false one both mean the provider is gone.
    std::weak_ptr<bool> live = alive;
    auto started = [this, callback = std::move(initializeCallback)](const Sdk::MaxSdkConfiguration& configuration) {
        // Runs before the callback, and whether or not the SDK reports success; the callback alone
        // receives the success flag.
        for (auto* initializer : applovinNetworkInitializers)
            if (initializer) initializer->Initialize(configuration);
        auto& max = *Sdk::Max();
        // Without settings the ads start muted.
        max.SetMuted(settings ? settings->StartAdsMuted() : true);
        max.SetExtraParameter("use_legacy_safe_area", std::string("true"));
        if (callback) callback(configuration.IsSuccessfullyInitialized);
    };
    // The SDK may report on its own thread: the report is handled on the main thread.
    initializedHandle = sdk.OnSdkInitializedEvent += [live, started](const Sdk::MaxSdkConfiguration& configuration) {
        // The configuration is captured by value because the SDK's reference need not outlive the
        // event call. The flag is checked when the posted work runs, not when it is queued, since
        // the provider may go away in between.
        Vantor::MainThread::Post([live, started, configuration] {
            auto still = live.lock();
            if (still && *still) started(configuration);
        });
    };
    sdk.SetSdkKey(settings ? settings->SdkKey() : std::string());
    // Has to come before InitializeSdk, so that the SDK starts with the parameter in place. It is
    // skipped when there is no config, when back-to-back loading is enabled, or when no managed id
    // was recorded.
    if (config && !config->enableBackToBackLoading && !managedBackToBackAdUnits.empty()) {
        std::string ids;
        // Ids "a" and "b" become "a,b"; the comma is added only once something is in the text.
        for (const auto& id : managedBackToBackAdUnits) ids += (ids.empty() ? "" : ",") + id;
        SetExtraParameter("disable_b2b_ad_unit_ids", ids);
    }
    sdk.InitializeSdk(adUnits);
}

// Used for interstitial and rewarded units. Those that force back-to-back loading stay out of the
// managed list, so Initialize never names them in the disabling parameter.
void ApplovinAdsProvider::RecordUnitId(const Config::AdUnitSettings& unit) {
    adUnits.push_back(unit.Id());
    if (!unit.ForceBackToBackLoading) managedBackToBackAdUnits.push_back(unit.Id());
}

std::shared_ptr<IInterstitialAdUnit> ApplovinAdsProvider::CreateInterstitialAdUnit(Settings unit) {
    if (!unit) return nullptr;
    RecordUnitId(*unit);
    return std::make_shared<ApplovinInterstitialProvider>(*unit, settings);
}

std::shared_ptr<IRewardedAdUnit> ApplovinAdsProvider::CreateRewardedAdUnit(Settings unit) {
    if (!unit) return nullptr;
    RecordUnitId(*unit);
    return std::make_shared<ApplovinRewardedAdProvider>(*unit, settings);
}

std::shared_ptr<IBannerAdUnit> ApplovinAdsProvider::CreateBannerAdUnit(Settings unit) {
    if (!unit) return nullptr;
    // Banners and app-open units join the start-up ids only, not the managed back-to-back list.
    adUnits.push_back(unit->Id());
    return std::make_shared<ApplovinBannerAdUnit>(*unit, settings);
}

std::shared_ptr<IAppOpenAdUnit> ApplovinAdsProvider::CreateAppOpenAdUnit(Settings unit) {
    if (!unit) return nullptr;
    adUnits.push_back(unit->Id());
    return std::make_shared<ApplovinAppOpenAdUnit>(*unit);
}

void ApplovinAdsProvider::OpenDebugMenu() { Sdk::Max()->ShowMediationDebugger(); }

void ApplovinAdsProvider::SetUserId(const std::string& userId) {
    // An empty id is ignored and does not clear one set earlier.
    if (!userId.empty()) Sdk::Max()->SetUserId(userId);
}

void ApplovinAdsProvider::SetHasUserConsent(bool hasUserConsent) { Sdk::Max()->SetHasUserConsent(hasUserConsent); }
void ApplovinAdsProvider::SetDoNotSell(bool doNotSell) { Sdk::Max()->SetDoNotSell(doNotSell); }

void ApplovinAdsProvider::SetExtraParameter(const std::string& key, const std::string& value) {
    Sdk::Max()->SetExtraParameter(key, value);
    Tools::AdsDebug::Log("Set MaxSDK extra parameter \"" + key + "\":\"" + value + "\"");
}

}  // namespace QX::Ads::Providers
