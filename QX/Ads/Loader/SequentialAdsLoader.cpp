/*
 * Routes main-channel interstitials and rewarded ads to sequential groups and leaves the other
 * types and channels to the parallel loader. Each override looks up the group for the unit's type
 * and channel and hands the call to it, or else falls back to the base method. Gates, retry
 * overrides and unit initialisation are inherited unchanged, so grouped units get a per-unit state
 * as well.
 */
#include "QX/Ads/Loader/SequentialAdsLoader.h"

namespace QX::Ads::Loader {

SequentialAdsLoader::SequentialAdsLoader(IAdsControllerInternal& controller)
    : ParallelAdsLoader(controller) {
    // The group receives this loader while it is still being constructed; the ParallelAdsLoader
    // part is complete by then.
    groups_.push_back(std::make_unique<SequentialLoadingGroup>(*this, controller, Ad::Interstitial, AdChannel::Main));
    groups_.push_back(std::make_unique<SequentialLoadingGroup>(*this, controller, Ad::Rewarded, AdChannel::Main));
}

// Null means the pair is not loaded sequentially: Interstitial on Main finds a group, Interstitial
// on Postbid does not.
SequentialLoadingGroup* SequentialAdsLoader::Group(Ad type, AdChannel channel) {
    for (auto& group : groups_)
        if (group->Type() == type && group->Channel() == channel) return group.get();
    return nullptr;
}

void SequentialAdsLoader::StartupGroup(Ad type, AdChannel channel, TimeSpan delay, std::string* report) {
    // Returning the void call ends the method, so the base startup does not run for a grouped pair
    // and its units are not started twice.
    if (auto* group = Group(type, channel)) return group->Startup(delay, report);
    ParallelAdsLoader::StartupGroup(type, channel, delay, report);
}

void SequentialAdsLoader::FlushScheduledLoading(Ad type, AdChannel channel, std::string* report) {
    if (auto* group = Group(type, channel)) return group->FlushScheduledLoading(report);
    ParallelAdsLoader::FlushScheduledLoading(type, channel, report);
}

void SequentialAdsLoader::OnAdLoadFailed(Providers::IAdUnit& adUnit, const AdFailure& failure) {
    // For a grouped unit the base handler is bypassed, so this method neither records the failure
    // nor schedules that unit's own retry; both are up to the group.
    if (auto* group = Group(adUnit.Type(), adUnit.Channel())) return group->OnAdLoadFailed(adUnit, failure);
    ParallelAdsLoader::OnAdLoadFailed(adUnit, failure);
}

void SequentialAdsLoader::OnAdLoaded(Providers::IAdUnit& adUnit) {
    if (auto* group = Group(adUnit.Type(), adUnit.Channel())) return group->OnAdLoaded(adUnit);
    ParallelAdsLoader::OnAdLoaded(adUnit);
}

void SequentialAdsLoader::OnAdShown(Providers::IAdUnit& adUnit, const AdCallbackResult& result) {
    if (auto* group = Group(adUnit.Type(), adUnit.Channel())) return group->OnAdShown(adUnit);
    ParallelAdsLoader::OnAdShown(adUnit, result);
}

void SequentialAdsLoader::OnAdShowFailed(Providers::IAdUnit& adUnit, const AdFailure& failure) {
    if (auto* group = Group(adUnit.Type(), adUnit.Channel())) return group->OnAdShowFailed(adUnit);
    ParallelAdsLoader::OnAdShowFailed(adUnit, failure);
}

}  // namespace QX::Ads::Loader
