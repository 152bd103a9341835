/*
 * Counts nested entries, raising Changed when the first one opens the area, and refuses a leave at
 * zero before the counter moves.
 */
#include "QX/Ads/MonetizationAreaHandling.h"

#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads {

void MonetizationAreaHandling::EnterArea() {
    int32_t old = counter_;
    counter_ = old + 1;
    if (old <= 0) Changed.Raise();
}

void MonetizationAreaHandling::LeaveArea() {
    if (counter_ <= 0) {
        Tools::AdsDebug::CheckLogic("left the monetization area without entering it");
        return;
    }
    counter_ -= 1;
    Changed.Raise();
}

}  // namespace QX::Ads
