#pragma once

#include <functional>
#include <memory>

#include "QX/Ads/AdChannel.h"

namespace QX::Ads::Preloader {

// Pre-bid demand for one channel. Each preload calls `adPreloaded` once when the pre-bid
// request has finished, whatever its outcome.
class IAdsPreloader {
public:
    virtual ~IAdsPreloader() = default;
    virtual void Initialize(std::function<void(bool)> initializeCallback) = 0;
    virtual void PreloadBanner(std::function<void()> adPreloaded) = 0;
    virtual void PreloadInterstitial(std::function<void()> adPreloaded) = 0;
    virtual void PreloadRewardedAd(std::function<void()> adPreloaded) = 0;
};

class IAdsPreloaderFactory {
public:
    virtual ~IAdsPreloaderFactory() = default;
    virtual std::shared_ptr<IAdsPreloader> CreateProvider(AdChannel adChannel) = 0;
};

}  // namespace QX::Ads::Preloader
