/*
 * Maps an ad kind to its snake-case log name.
 */
#include "QX/Ads/AdExtensions.h"

namespace QX::Ads {

std::string AdExtensions::ToLogString(Ad ad) {
    switch (ad) {
        case Ad::Banner: return "banner";
        case Ad::Interstitial: return "interstitial";
        case Ad::Rewarded: return "rewarded";
        case Ad::Audio: return "audio";
        case Ad::AppOpen: return "app_open";
    }
    // Reached by a number with no enumerator, such as 5.
    return "unknown";
}

}  // namespace QX::Ads
