/*
 * Builds the one-line description of an ad unit for the logs, tolerating missing settings and
 * missing ad details.
 */
#include "QX/Ads/Providers/AdUnitExtensions.h"

#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

namespace QX::Ads::Providers {

std::string AdUnitExtensions::GetLogDetails(const IAdUnit& adUnit) {
    auto settings = adUnit.Settings();
    std::string text = "unit=" + adUnit.AdUnitId() + " (" + (settings ? settings->Name : std::string("null")) + ")";
    if (auto details = adUnit.LoadedAdDetails()) {
        text += ", network=" + Tools::AdsDebug::OrNull(details->Network);
        // Tests for presence, not for the amount: a revenue of 0 is printed, and a missing
        // currency leaves just the number.
        if (details->Revenue)
            text += ", revenue=" + Quorvik::Engine::StringExtension::ExtToString(*details->Revenue) + " " +
                    details->RevenueCurrency.value_or("");
    }
    return text;
}

}  // namespace QX::Ads::Providers
