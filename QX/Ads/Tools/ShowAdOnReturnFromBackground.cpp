/*
 * Shows an ad when focus comes back after a pause. OnApplicationPause records the pause and
 * OnApplicationFocus uses it up, so a focus change without a pause shows nothing.
 */
#include "QX/Ads/Tools/ShowAdOnReturnFromBackground.h"

#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads::Tools {

void ShowAdOnReturnFromBackground::Awake() {
    controller_ = GetComponent<IAdsControllerInternal>();
    if (!controller_) AdsDebug::CheckLogic("no ads controller beside ShowAdOnReturnFromBackground");
}

void ShowAdOnReturnFromBackground::OnApplicationPause(bool paused) {
    if (paused) wasPaused_ = true;
}

void ShowAdOnReturnFromBackground::OnApplicationFocus(bool focused) {
    if (!focused || !wasPaused_) return;
    // Cleared before the exits below, so one pause leads to at most one attempt, even when the
    // controller is missing or the format is unknown.
    wasPaused_ = false;
    if (!controller_) {
        AdsDebug::CheckLogic("no ads controller to show an ad on return");
        return;
    }
    switch (format) {
        case ReturnAdFormat::AppOpen: controller_->ShowAppOpenAd(placement, nullptr); return;
        case ReturnAdFormat::Interstitial: controller_->ShowInterstitial(placement, nullptr); return;
    }
    AdsDebug::CheckLogic("unknown return ad format <" + Quorvik::Engine::EnumUtils::Name(format) + ">");
}

}  // namespace QX::Ads::Tools
