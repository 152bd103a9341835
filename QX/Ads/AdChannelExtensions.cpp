/*
 * Turns an ad channel into its fixed lower-case log name.
 */
#include "QX/Ads/AdChannelExtensions.h"

#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads {

std::string AdChannelExtensions::ToLogString(AdChannel channel) {
    switch (channel) {
        case AdChannel::Main: return "main";
        case AdChannel::Reserve: return "reserve";
        case AdChannel::Postbid: return "postbid";
        case AdChannel::SecondInter: return "second_inter";
    }
    // Reached only by a value with no enumerator, such as 0 cast to AdChannel.
    return Tools::AdsDebug::SoftFail<std::string>("unknown");
}

}  // namespace QX::Ads
