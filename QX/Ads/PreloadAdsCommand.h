#pragma once

#include <map>
#include <memory>

#include "QX/Ads/Ad.h"
#include "QX/Ads/AdChannel.h"
#include "QX/Ads/IAdsController.h"
#include "QX/Ads/Preloader/IAdsPreloader.h"
#include "Vantor/Async/Task.h"

namespace QX::Ads {

// Runs the pre-bid preloaders once at start-up: one preloader per enabled channel, then one
// preload per ad kind of the channel. Keep the command alive until Execute has ended.
class PreloadAdsCommand {
public:
    PreloadAdsCommand(IAdsController& adsController, Preloader::IAdsPreloaderFactory* preloaderFactory)
        : adsController_(adsController), preloaderFactory_(preloaderFactory) {}

    Vantor::Task<void> Execute();

private:
    Vantor::Task<void> InitializeAllChannels();
    Vantor::Task<void> PreloadAllGroups();
    Vantor::Task<void> InitializeChannel(AdChannel channel);
    Vantor::Task<void> Preload(Ad type, AdChannel channel);
    bool IsEnabled(AdChannel channel) const;

    IAdsController& adsController_;
    Preloader::IAdsPreloaderFactory* preloaderFactory_;
    std::map<AdChannel, std::shared_ptr<Preloader::IAdsPreloader>> preloaders_;
};

}  // namespace QX::Ads
