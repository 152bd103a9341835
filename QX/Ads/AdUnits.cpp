/*
 * Keeps the registry of ad units and hands out views over it. SetInterstitial and SetRewarded file
 * a unit under its channel, while the owner pushes banner, audio and app-open units into their
 * vectors directly. Get, GetFullscreenAds and the two All methods choose which vectors a view
 * covers. Views point at those vectors, so the registry must outlive them. A pair or channel
 * without a group ends in CheckLogic.
 */
#include "QX/Ads/AdUnits.h"

#include <algorithm>

#include "QX/Ads/Tools/AdIdComparer.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {
namespace {

using Quorvik::Engine::EnumUtils;
using Tools::AdsDebug;

std::string PairText(Ad type, AdChannel channel) {
    return "(" + EnumUtils::Name(type) + ", " + EnumUtils::Name(channel) + ")";
}


}  // namespace

// One unit is expected in each of these groups; the reserve only saves a reallocation and is no
// limit.
AdUnits::AdUnits() {
    Banner.reserve(1);
    AppOpen.reserve(1);
}

const std::vector<std::pair<Ad, AdChannel>>& AdUnits::ValidGroups() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. SecondInter is paired with Interstitial alone.
    static const std::vector<std::pair<Ad, AdChannel>> groups = {
        {Ad::Interstitial, AdChannel::Main},    {Ad::Interstitial, AdChannel::Reserve},
        {Ad::Interstitial, AdChannel::Postbid}, {Ad::Interstitial, AdChannel::SecondInter},
        {Ad::Rewarded, AdChannel::Main},        {Ad::Rewarded, AdChannel::Reserve},
        {Ad::Rewarded, AdChannel::Postbid},     {Ad::Banner, AdChannel::Main},
        {Ad::AppOpen, AdChannel::Main}};
    return groups;
}

const std::vector<AdChannel>& AdUnits::ValidChannels() {
    static const std::vector<AdChannel> channels = {AdChannel::Main, AdChannel::Reserve, AdChannel::Postbid,
                                                    AdChannel::SecondInter};
    return channels;
}

const std::vector<AdChannel>& AdUnits::SingleInterstitialChannels() {
    static const std::vector<AdChannel> channels = {AdChannel::Main, AdChannel::Reserve, AdChannel::Postbid};
    return channels;
}

AdUnitList<Providers::IAdUnit> AdUnits::Get(Ad type, AdChannel channel) const {
    AdUnitList<Providers::IAdUnit> list;
    // Append returns a reference to the local list, so the return copies the view: one segment
    // with the vector's address, not the units.
    if (type == Ad::Banner && channel == AdChannel::Main) return list.Append(Banner);
    if (type == Ad::AppOpen && channel == AdChannel::Main) return list.Append(AppOpen);
    if (type == Ad::Interstitial || type == Ad::Rewarded) {
        AdUnitList<Providers::IAdUnit> group;
        switch (channel) {
            case AdChannel::Main:
                return type == Ad::Interstitial ? group.Append(MainInterstitial) : group.Append(MainRewardedAd);
            case AdChannel::Reserve:
                return type == Ad::Interstitial ? group.Append(ReserveInterstitial) : group.Append(ReserveRewardedAd);
            case AdChannel::Postbid:
                return type == Ad::Interstitial ? group.Append(PostbidInterstitial) : group.Append(PostbidRewarded);
            case AdChannel::SecondInter:
                // Rewarded has no such group and breaks out to the refusal below.
                if (type == Ad::Interstitial) return group.Append(SecondInterstitial);
                break;
        }
    }
    AdsDebug::CheckLogic("no ad unit group " + PairText(type, channel));
    return list;
}

AdUnitList<Providers::IFullscreenAdUnit> AdUnits::GetFullscreenAds(Ad type, AdChannel channel) const {
    AdUnitList<Providers::IFullscreenAdUnit> list;
    if (type == Ad::AppOpen && channel == AdChannel::Main) return list.Append(AppOpen);
    if (type == Ad::Interstitial) {
        // Each known channel returns; a value outside the enum falls through to the refusal.
        switch (channel) {
            case AdChannel::Main: return list.Append(MainInterstitial);
            case AdChannel::Reserve: return list.Append(ReserveInterstitial);
            case AdChannel::Postbid: return list.Append(PostbidInterstitial);
            case AdChannel::SecondInter: return list.Append(SecondInterstitial);
        }
    }
    if (type == Ad::Rewarded) {
        switch (channel) {
            case AdChannel::Main: return list.Append(MainRewardedAd);
            case AdChannel::Reserve: return list.Append(ReserveRewardedAd);
            case AdChannel::Postbid: return list.Append(PostbidRewarded);
            default: break;
        }
    }
    AdsDebug::CheckLogic("no full-screen ad unit group " + PairText(type, channel));
    return list;
}

AdUnitList<Providers::IInterstitialAdUnit> AdUnits::AllSingleInterstitials() const {
    AdUnitList<Providers::IInterstitialAdUnit> list;
    // The order of the calls is the order in which the view is walked; second interstitials are
    // left out.
    list.Append(MainInterstitial).Append(ReserveInterstitial).Append(PostbidInterstitial);
    return list;
}

AdUnitList<Providers::IFullscreenAdUnit> AdUnits::AllFullscreenAdUnits() const {
    AdUnitList<Providers::IFullscreenAdUnit> list;
    // Banner and audio units are not in this view: code that must reach them too, such as the
    // controller's destructor, walks their vectors separately.
    list.Append(MainInterstitial)
        .Append(MainRewardedAd)
        .Append(ReserveInterstitial)
        .Append(ReserveRewardedAd)
        .Append(PostbidInterstitial)
        .Append(PostbidRewarded)
        .Append(SecondInterstitial)
        .Append(AppOpen);
    return list;
}

void AdUnits::SetInterstitial(AdChannel channel, std::shared_ptr<Providers::IInterstitialAdUnit> unit) {
    // The log line comes before the null check, so it has to handle null itself.
    AdsDebug::Log("Setting interstitial ad for " + EnumUtils::Name(channel) + " channel to value - " +
                  (unit ? unit->AdUnitId() : std::string("null")));
    if (!unit) {
        AdsDebug::CheckLogic("no interstitial ad unit to register");
        return;
    }
    // The unit is moved only in the matching case; from then on the group shares ownership with
    // any copy the caller kept.
    switch (channel) {
        case AdChannel::Main: MainInterstitial.push_back(std::move(unit)); return;
        case AdChannel::Reserve: ReserveInterstitial.push_back(std::move(unit)); return;
        case AdChannel::Postbid: PostbidInterstitial.push_back(std::move(unit)); return;
        case AdChannel::SecondInter: SecondInterstitial.push_back(std::move(unit)); return;
    }
    AdsDebug::CheckLogic("channel <" + EnumUtils::Name(channel) + "> has no interstitial group");
}

void AdUnits::SetRewarded(AdChannel channel, std::shared_ptr<Providers::IRewardedAdUnit> unit) {
    AdsDebug::Log("Setting rewarded ad for " + EnumUtils::Name(channel) + " channel to value - " +
                  (unit ? unit->AdUnitId() : std::string("null")));
    if (!unit) {
        AdsDebug::CheckLogic("no rewarded ad unit to register");
        return;
    }
    // SecondInter has no rewarded group and goes to default, so such a unit is logged but not
    // stored.
    switch (channel) {
        case AdChannel::Main: MainRewardedAd.push_back(std::move(unit)); return;
        case AdChannel::Reserve: ReserveRewardedAd.push_back(std::move(unit)); return;
        case AdChannel::Postbid: PostbidRewarded.push_back(std::move(unit)); return;
        default: break;
    }
    AdsDebug::CheckLogic("channel <" + EnumUtils::Name(channel) + "> has no rewarded group");
}

std::shared_ptr<Providers::IAdUnit> AdUnits::FindUnit(const std::string& adUnitId) const {
    std::shared_ptr<Providers::IAdUnit> found;
    // Generic, as the groups hold different unit types. Once found is set the remaining searches
    // return at once, so an id present in both Main and Reserve yields the Main unit.
    auto search = [&](const auto& list) {
        if (found) return;
        for (const auto& unit : list)
            if (unit && Tools::AdIdComparer::Equals(unit->AdUnitId(), adUnitId)) {
                found = unit;
                return;
            }
    };
    search(MainInterstitial);
    search(MainRewardedAd);
    search(Banner);
    search(ReserveInterstitial);
    search(ReserveRewardedAd);
    search(PostbidInterstitial);
    search(PostbidRewarded);
    search(SecondInterstitial);
    search(AppOpen);
    return found;
}

}  // namespace QX::Ads
