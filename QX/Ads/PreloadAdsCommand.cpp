/*
 * Brings up a preloader per enabled channel, then requests the ads, in two phases. Execute awaits
 * all initializations before the first preload, because Preload looks up in preloaders_ what
 * InitializeChannel stored there. Within a phase the tasks are collected in a vector and awaited
 * together. Both phases ask IsEnabled anew, and a disabled channel ends its task without touching
 * a preloader.
 */
#include "QX/Ads/PreloadAdsCommand.h"

#include <vector>

#include "QX/Ads/AdUnits.h"
#include "QX/Ads/Preloader/AdsPreloaderExtensions.h"
#include "QX/Ads/Preloader/NoopAdsPreloader.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Frame/Loop/Application.h"

namespace QX::Ads {

using Preloader::AdsPreloaderExtensions;
using Tools::AdsDebug;

Vantor::Task<void> PreloadAdsCommand::Execute() {
    AdsDebug::Log("Initializing ad preloaders");
    co_await InitializeAllChannels();
    AdsDebug::Log("Ad preloaders initialized");
    AdsDebug::Log("Starting ad preloading");
    co_await PreloadAllGroups();
    AdsDebug::Log("Ad preloading complete");
}

bool PreloadAdsCommand::IsEnabled(AdChannel channel) const {
    // Without a config no channel counts as enabled, so Execute then makes no preloader and
    // requests nothing.
    auto config = adsController_.Config();
    return config && config->IsAdChannelEnabled(channel);
}

Vantor::Task<void> PreloadAdsCommand::InitializeAllChannels() {
    std::vector<Vantor::Task<void>> all;
    for (AdChannel channel : AdUnits::ValidChannels()) all.push_back(InitializeChannel(channel));
    co_await Vantor::Tasks::WhenAll(std::move(all));
}

Vantor::Task<void> PreloadAdsCommand::PreloadAllGroups() {
    std::vector<Vantor::Task<void>> all;
    // Preload takes both values by copy, so a waiting task does not refer to the loop's pair.
    for (const auto& [type, channel] : AdUnits::ValidGroups()) all.push_back(Preload(type, channel));
    co_await Vantor::Tasks::WhenAll(std::move(all));
}

Vantor::Task<void> PreloadAdsCommand::InitializeChannel(AdChannel channel) {
    if (!IsEnabled(channel)) co_return;
    std::shared_ptr<Preloader::IAdsPreloader> preloader;
    if (!preloaderFactory_ || Vantor::Application::isEditor()) preloader = std::make_shared<Preloader::NoopAdsPreloader>();
    else preloader = preloaderFactory_->CreateProvider(channel);
    if (!preloader) {
        // A factory that makes nothing for a channel leaves it without pre-bids.
        AdsDebug::CheckLogic("preloader factory made no preloader for channel " + std::to_string(static_cast<int>(channel)));
        preloader = std::make_shared<Preloader::NoopAdsPreloader>();
    }
    preloaders_[channel] = preloader;
    // Only the map holds the preloader while we wait: one that never answers is no cycle.
    auto initialized = AdsPreloaderExtensions::InitializeAsync(*preloader);
    preloader.reset();
    co_await initialized;
}

Vantor::Task<void> PreloadAdsCommand::Preload(Ad type, AdChannel channel) {
    if (!IsEnabled(channel)) co_return;
    auto it = preloaders_.find(channel);
    if (it == preloaders_.end() || !it->second) co_return;
    // Only a reference, for the same reason as the reset above: a second owner would sit in the
    // waiting coroutine.
    auto& preloader = *it->second;
    // The cases below either assign this task or return, so the empty one is never awaited.
    Vantor::Task<void> preloaded;
    switch (type) {
        case Ad::Banner: preloaded = AdsPreloaderExtensions::PreloadBannerAsync(preloader); break;
        case Ad::Interstitial: preloaded = AdsPreloaderExtensions::PreloadInterstitialAsync(preloader); break;
        case Ad::Rewarded: preloaded = AdsPreloaderExtensions::PreloadRewardedAdAsync(preloader); break;
        // IAdsPreloader has no call for these two kinds, so they end without a report, unlike an
        // unknown value.
        case Ad::Audio:
        case Ad::AppOpen: co_return;
        default: AdsDebug::CheckLogic("bad ad type " + std::to_string(static_cast<int>(type)) + " to preload"); co_return;
    }
    co_await preloaded;
}

}  // namespace QX::Ads
