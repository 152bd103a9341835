#pragma once

#include "QX/Ads/Preloader/IAdsPreloader.h"
#include "Vantor/Async/Task.h"

namespace QX::Ads::Preloader {

// Tasks over the preloader's callbacks; the first callback completes, later ones are ignored.
class AdsPreloaderExtensions {
public:
    static Vantor::Task<bool> InitializeAsync(IAdsPreloader& preloader);
    static Vantor::Task<void> PreloadBannerAsync(IAdsPreloader& preloader);
    static Vantor::Task<void> PreloadInterstitialAsync(IAdsPreloader& preloader);
    static Vantor::Task<void> PreloadRewardedAdAsync(IAdsPreloader& preloader);
};

}  // namespace QX::Ads::Preloader
