/*
 * Stands in where no pre-bid is wanted, so that callers can await it like a real preloader.
 * Callbacks run before the call returns, and initialization reports success.
 */
#pragma once

#include "QX/Ads/Preloader/IAdsPreloader.h"

namespace QX::Ads::Preloader {

// Finishes every request at once.
class NoopAdsPreloader : public IAdsPreloader {
public:
    void Initialize(std::function<void(bool)> initializeCallback) override {
        if (initializeCallback) initializeCallback(true);
    }
    void PreloadBanner(std::function<void()> adPreloaded) override { Done(adPreloaded); }
    void PreloadInterstitial(std::function<void()> adPreloaded) override { Done(adPreloaded); }
    void PreloadRewardedAd(std::function<void()> adPreloaded) override { Done(adPreloaded); }

private:
    static void Done(const std::function<void()>& adPreloaded) {
        // An empty std::function throws when called, hence the test.
        if (adPreloaded) adPreloaded();
    }
};

}  // namespace QX::Ads::Preloader
