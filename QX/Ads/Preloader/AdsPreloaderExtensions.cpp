/*
 * Turns the callback style of a preloader into tasks that a coroutine can await. The three ad
 * formats share one template; initialization stands apart because its callback carries a bool.
 */
#include "QX/Ads/Preloader/AdsPreloaderExtensions.h"

#include "Vantor/Async/TaskCompletionSource.h"

namespace QX::Ads::Preloader {
namespace {

template <class Start>
Vantor::Task<void> Preload(Start start) {
    Vantor::TaskCompletionSource<void> done;
    // The callback holds its own copy of the source, so it may run long after this function has
    // returned.
    start([done] { done.TrySetResult(); });
    return done.Task();
}

}  // namespace

Vantor::Task<bool> AdsPreloaderExtensions::InitializeAsync(IAdsPreloader& preloader) {
    Vantor::TaskCompletionSource<bool> done;
    preloader.Initialize([done](bool ok) { done.TrySetResult(ok); });
    return done.Task();
}

Vantor::Task<void> AdsPreloaderExtensions::PreloadBannerAsync(IAdsPreloader& preloader) {
    // Capturing by reference is enough here, since Preload runs this lambda before it returns.
    return Preload([&](std::function<void()> cb) { preloader.PreloadBanner(std::move(cb)); });
}

Vantor::Task<void> AdsPreloaderExtensions::PreloadInterstitialAsync(IAdsPreloader& preloader) {
    return Preload([&](std::function<void()> cb) { preloader.PreloadInterstitial(std::move(cb)); });
}

Vantor::Task<void> AdsPreloaderExtensions::PreloadRewardedAdAsync(IAdsPreloader& preloader) {
    return Preload([&](std::function<void()> cb) { preloader.PreloadRewardedAd(std::move(cb)); });
}

}  // namespace QX::Ads::Preloader
