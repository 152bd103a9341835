/*
 * Plays the part of an ad network without contacting one: initialization succeeds at once, and the
 * units made are no-op ones. The three makers share one template, so they treat missing settings
 * alike.
 */
#include "QX/Ads/Providers/NoAdsProvider.h"

#include "QX/Ads/Providers/NoopBannerAdUnit.h"
#include "QX/Ads/Providers/NoopInterstitialAdUnit.h"
#include "QX/Ads/Providers/NoopRewardedAdUnit.h"
#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads::Providers {
namespace {

template <class Unit>
std::shared_ptr<Unit> Make(const IAdsProvider::Settings& settings) {
    // The settings are dereferenced below, so null must end here; the caller then gets null, as
    // for an unserved format.
    if (!settings) {
        Tools::AdsDebug::CheckLogic("no settings for a no-op ad unit");
        return nullptr;
    }
    return std::make_shared<Unit>(*settings);
}

}  // namespace

// The config is ignored, so null does no harm here.
void NoAdsProvider::Initialize(std::shared_ptr<AdsControllerConfig>, std::function<void(bool)> initializeCallback) {
    if (initializeCallback) initializeCallback(true);
}

std::shared_ptr<IInterstitialAdUnit> NoAdsProvider::CreateInterstitialAdUnit(Settings settings) {
    return Make<NoopInterstitialAdUnit>(settings);
}

std::shared_ptr<IRewardedAdUnit> NoAdsProvider::CreateRewardedAdUnit(Settings settings) {
    return Make<NoopRewardedAdUnit>(settings);
}

std::shared_ptr<IBannerAdUnit> NoAdsProvider::CreateBannerAdUnit(Settings settings) {
    return Make<NoopBannerAdUnit>(settings);
}

}  // namespace QX::Ads::Providers
