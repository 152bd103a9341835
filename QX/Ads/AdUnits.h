#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QX/Ads/Ad.h"
#include "QX/Ads/AdChannel.h"
#include "QX/Ads/AdUnitList.h"
#include "QX/Ads/Providers/IAudioAdUnit.h"
#include "QX/Ads/Providers/IBannerAdUnit.h"
#include "QX/Ads/Providers/IFullscreenAdUnit.h"

namespace QX::Ads {

// Every unit the controller created, grouped by kind and channel in registration order.
// Units are never removed. Main thread only.
class AdUnits {
public:
    template <class T>
    using Units = std::vector<std::shared_ptr<T>>;

    Units<Providers::IInterstitialAdUnit> MainInterstitial;
    Units<Providers::IRewardedAdUnit> MainRewardedAd;
    Units<Providers::IBannerAdUnit> Banner;
    Units<Providers::IInterstitialAdUnit> ReserveInterstitial;
    Units<Providers::IRewardedAdUnit> ReserveRewardedAd;
    Units<Providers::IInterstitialAdUnit> PostbidInterstitial;
    Units<Providers::IRewardedAdUnit> PostbidRewarded;
    Units<Providers::IInterstitialAdUnit> SecondInterstitial;
    Units<Providers::IAudioAdUnit> AudioAds;
    Units<Providers::IAppOpenAdUnit> AppOpen;

    AdUnits();
    AdUnits(const AdUnits&) = delete;
    AdUnits& operator=(const AdUnits&) = delete;

    // The groups the loaders start and the pre-bids preload, in order (no audio).
    static const std::vector<std::pair<Ad, AdChannel>>& ValidGroups();
    static const std::vector<AdChannel>& ValidChannels();
    static const std::vector<AdChannel>& SingleInterstitialChannels();

    // The group of (type, channel); any other pair (audio included) is refused with
    // "Check logic" and an empty list.
    AdUnitList<Providers::IAdUnit> Get(Ad type, AdChannel channel) const;
    // Interstitial and rewarded groups and (AppOpen, Main); others refused as above.
    AdUnitList<Providers::IFullscreenAdUnit> GetFullscreenAds(Ad type, AdChannel channel) const;
    // Main, then reserve, then postbid interstitials; live.
    AdUnitList<Providers::IInterstitialAdUnit> AllSingleInterstitials() const;
    // Every interstitial, rewarded and app-open unit; live.
    AdUnitList<Providers::IFullscreenAdUnit> AllFullscreenAdUnits() const;

    // Appends the unit to the channel's group (never replaces); another channel is refused
    // with "Check logic" after the log line and the unit is not registered.
    void SetInterstitial(AdChannel channel, std::shared_ptr<Providers::IInterstitialAdUnit> unit);
    void SetRewarded(AdChannel channel, std::shared_ptr<Providers::IRewardedAdUnit> unit);

    // The first unit whose id matches ignoring case; audio units are not searched.
    std::shared_ptr<Providers::IAdUnit> FindUnit(const std::string& adUnitId) const;
};

}  // namespace QX::Ads
