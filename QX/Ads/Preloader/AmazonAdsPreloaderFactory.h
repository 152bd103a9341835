/*
 * Decides per channel between a real Amazon preloader and one that does nothing, and hands the
 * shared settings to the real one.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "QX/Ads/AppLovin/ApplovinStaticAdsSettings.h"
#include "QX/Ads/Config/AmazonAdsSettings.h"
#include "QX/Ads/Preloader/AmazonAdsPreloader.h"
#include "QX/Ads/Preloader/NoopAdsPreloader.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace QX::Ads::Preloader {

// On the controller's object: an Amazon preloader for each channel it is set for, the no-op one
// for the others.
class AmazonAdsPreloaderFactory : public Vantor::Cloneable<AmazonAdsPreloaderFactory, Vantor::Behaviour>,
                                  public IAdsPreloaderFactory {
public:
    std::shared_ptr<Config::AmazonAdsSettings> amazonAdsSettings;
    std::shared_ptr<Providers::ApplovinStaticAdsSettings> applovinAdsSettings;
    // An empty list gives every channel the no-op preloader.
    std::vector<AdChannel> preloadedChannels{AdChannel::Main};

    std::shared_ptr<IAdsPreloader> CreateProvider(AdChannel adChannel) override {
        if (std::find(preloadedChannels.begin(), preloadedChannels.end(), adChannel) == preloadedChannels.end())
            return std::make_shared<NoopAdsPreloader>();
        // Each call makes a new preloader with its own once-per-format flags. The time-out is
        // copied now, so a later change in the settings does not reach it, while the ids are read
        // at each request. Null settings are passed on as they are.
        return std::make_shared<AmazonAdsPreloader>(amazonAdsSettings, applovinAdsSettings,
                                                    amazonAdsSettings ? amazonAdsSettings->prebidTimeoutSeconds : 3.0f);
    }
};

}  // namespace QX::Ads::Preloader
