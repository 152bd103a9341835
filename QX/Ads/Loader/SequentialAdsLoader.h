#pragma once

#include <memory>
#include <vector>

#include "QX/Ads/Loader/ParallelAdsLoader.h"
#include "QX/Ads/Loader/SequentialLoadingGroup.h"

namespace QX::Ads::Loader {

// A waterfall for the main interstitials and main rewarded ads; every other group loads as
// in the parallel loader.
class SequentialAdsLoader : public ParallelAdsLoader {
public:
    explicit SequentialAdsLoader(IAdsControllerInternal& controller);

    void StartupGroup(Ad type, AdChannel channel, TimeSpan delay, std::string* report) override;
    void FlushScheduledLoading(Ad type, AdChannel channel, std::string* report) override;
    void OnAdLoadFailed(Providers::IAdUnit& adUnit, const AdFailure& failure) override;
    void OnAdLoaded(Providers::IAdUnit& adUnit) override;
    void OnAdShown(Providers::IAdUnit& adUnit, const AdCallbackResult& result) override;
    void OnAdShowFailed(Providers::IAdUnit& adUnit, const AdFailure& failure) override;

    // The group of (type, channel), or null.
    SequentialLoadingGroup* Group(Ad type, AdChannel channel);

private:
    std::vector<std::unique_ptr<SequentialLoadingGroup>> groups_;
};

}  // namespace QX::Ads::Loader
