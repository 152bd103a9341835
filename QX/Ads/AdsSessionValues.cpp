/*
 * Resolves an ad type to its stored show time or postbid streak, and stamps times from one clock.
 * A type without a stored value is reported through CheckLogic before an empty or zero answer is
 * returned.
 */
#include "QX/Ads/AdsSessionValues.h"

#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Frame/Time.h"

namespace QX::Ads {

double AdsSessionValues::Now() { return Vantor::Time::realtimeSinceStartupAsDouble(); }

std::optional<double> AdsSessionValues::GetLastTimeAdWasShown(Ad adType) const {
    switch (adType) {
        case Ad::Interstitial: return interstitial_;
        case Ad::Rewarded: return rewarded_;
        case Ad::Audio: return audio_;
        case Ad::AppOpen: return appOpen_;
        default: break;
    }
    // Ad::Banner ends here, for example. The empty result is not the same as NeverShown, which a
    // supported type returns before its first show.
    Tools::AdsDebug::CheckLogic("last show time of <" + Quorvik::Engine::EnumUtils::Name(adType) + "> not supported");
    return std::nullopt;
}

void AdsSessionValues::Reset() {
    // Audio and app-open times are left alone, so their gaps still count across a reset.
    interstitial_ = NeverShown;
    rewarded_ = NeverShown;
    postbidInterstitialShows_ = 0;
    postbidRewardShows_ = 0;
}

int32_t AdsSessionValuesExtensions::GetPostbidConsecutiveShows(const IAdsSessionValues& values, Ad type) {
    if (type == Ad::Rewarded) return values.PostbidConsecutiveRewardShows();
    if (type == Ad::Interstitial) return values.PostbidConsecutiveInterstitialShows();
    Tools::AdsDebug::CheckLogic("no postbid streak for <" + Quorvik::Engine::EnumUtils::Name(type) + ">");
    return 0;
}

}  // namespace QX::Ads
