/*
 * Puts several condition sets behind one interface, so that a show or an automatic load is allowed
 * only if no set objects. Each question goes through All, and with no sets the answer is true. The
 * order of Add is the order of asking, and the caller keeps each set alive while it is in the
 * chain.
 */
#include "QX/Ads/Conditions/CompositeAdsConditions.h"

#include <algorithm>

#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads::Conditions {

void CompositeAdsConditions::Add(IAdsConditions* handler) {
    if (!handler) {
        Tools::AdsDebug::CheckLogic("null ads conditions added");
        return;
    }
    handlers_.push_back(handler);
}

void CompositeAdsConditions::Remove(IAdsConditions* handler) {
    // A set added twice needs two removals; an unknown one is ignored.
    auto it = std::find(handlers_.begin(), handlers_.end(), handler);
    if (it != handlers_.end()) handlers_.erase(it);
}

bool CompositeAdsConditions::CanShowInterstitial(const Placement& placement) {
    return All([&](IAdsConditions& c) { return c.CanShowInterstitial(placement); });
}

bool CompositeAdsConditions::CanShowDoubleInterstitial(const Placement& placement) {
    return All([&](IAdsConditions& c) { return c.CanShowDoubleInterstitial(placement); });
}

bool CompositeAdsConditions::CanShowAppOpenAd(const Placement& placement) {
    return All([&](IAdsConditions& c) { return c.CanShowAppOpenAd(placement); });
}

bool CompositeAdsConditions::CanPlayAudioAds(const Placement& placement) {
    return All([&](IAdsConditions& c) { return c.CanPlayAudioAds(placement); });
}

bool CompositeAdsConditions::CanShowAdUnit(const std::string& adUnitId, const Tools::AdShowContext& context) {
    return All([&](IAdsConditions& c) { return c.CanShowAdUnit(adUnitId, context); });
}

bool CompositeAdsConditions::CanAutoloadAdUnit(const std::string& adUnitId) {
    return All([&](IAdsConditions& c) { return c.CanAutoloadAdUnit(adUnitId); });
}

void CompositeAdsConditions::Configure() {
    // Walks a copy, so Configure may add or remove sets; one removed meanwhile is still called and
    // must stay alive until the loop ends.
    auto snapshot = handlers_;
    for (IAdsConditions* handler : snapshot) handler->Configure();
}

}  // namespace QX::Ads::Conditions
