/*
 * Carries one placement through load, show and close, turning SDK events into status changes,
 * raised events and an answer to the play caller. The usual path is Load, OnAvailabilityChanged to
 * Filled, Play to Showing, then OnClose or OnShowFailed, which both finish in EndPlay. EndPlay
 * goes back to Loading and requests nothing itself; the next availability event makes the unit
 * Filled again.
 */
#include "QX/Ads/Odeeo/OdeeoAudioAdUnit.h"

#include <cmath>

#include "QX/Ads/Providers/AdUnitExtensions.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "QX/Ads/Tools/ScheduleLoadUtility.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Services/Mediation/OdeeoFake.h"

namespace QX::Ads::Providers {

namespace {
using Tools::AdsDebug;
constexpr const char* Odeeo = "Odeeo";
}  // namespace

// The id and channel are copied here, so a later SetSettings changes the name and settings but not
// the placement the unit talks to.
OdeeoAudioAdUnit::OdeeoAudioAdUnit(std::shared_ptr<Config::AdUnitSettings> settings)
    : adUnitId_(settings ? settings->Id() : std::string()),
      settings_(settings),
      channel_(settings ? settings->Channel : AdChannel::Main) {}

void OdeeoAudioAdUnit::Load() {
    AdsDebug::Log("Loading " + Name() + " ad");
    status_ = AdUnitStatus::Loading;
    Vantor::OdeeoFake::Instance().CreateAudioIconAd(adUnitId_);
}

void OdeeoAudioAdUnit::ScheduleLoad(Quorvik::Engine::TimeSpan delay) {
    Components::Ads::Tools::ScheduleLoadUtility::ScheduleLoadImpl(*this, status_, delay);
}

void OdeeoAudioAdUnit::SetIconPosition(Vantor::Rect rect) {
    Vantor::OdeeoFake::Instance().LinkIconToRectTransform(adUnitId_, "Centered", rect, "Canvas", "Flexible");
}

void OdeeoAudioAdUnit::Play(const Placement& placement, AdCallback onComplete) {
    // A refused play answers its own caller at once and leaves the stored callback and placement
    // of a running play alone.
    if (status_ != AdUnitStatus::Filled) {
        AdsDebug::Log("Failed to play " + Name() + ": unit is " + Quorvik::Engine::EnumUtils::Name(status_) +
                      ", placement=" + placement.value_or("") + ",");
        if (onComplete) onComplete(AdCallbackResult::NotReady());
        return;
    }
    AdsDebug::Log("Playing " + Name() + ", placement=" + placement.value_or(""));
    activePlacement_ = placement;
    showCallback_ = std::move(onComplete);
    status_ = AdUnitStatus::Showing;
    // Called after the state is stored, so a failure handled during the call finds the callback to
    // answer.
    Vantor::OdeeoFake::Instance().ShowAd(adUnitId_);
}

void OdeeoAudioAdUnit::Suspend() {
    // The status stays Showing while suspended, which lets Resume pass the same check.
    if (status_ != AdUnitStatus::Showing) return;
    AdsDebug::Log("Suspending " + Name());
    Vantor::OdeeoFake::Instance().SuspendAd(adUnitId_);
}

void OdeeoAudioAdUnit::Resume() {
    if (status_ != AdUnitStatus::Showing) return;
    AdsDebug::Log("Resuming " + Name());
    Vantor::OdeeoFake::Instance().ResumeAd(adUnitId_);
}

void OdeeoAudioAdUnit::Stop() {
    // The pending caller is answered by the SDK's close event.
    activePlacement_.reset();
    // From here Suspend and Resume do nothing, and a close event handled later carries no
    // placement.
    status_ = AdUnitStatus::Loading;
    Vantor::OdeeoFake::Instance().RemoveAd(adUnitId_);
}

void OdeeoAudioAdUnit::OnAvailabilityChanged(bool available, double eCPM) {
    if (!available) {
        loadedAdDetails_.reset();
        status_ = AdUnitStatus::Loading;
        return;
    }
    AdsDebug::Log("Odeeo ad loaded: " + AdUnitExtensions::GetLogDetails(*this));
    status_ = AdUnitStatus::Filled;
    AdDetails details;
    details.AdUnit = adUnitId_;
    details.Network = Odeeo;
    // A negative or non-finite eCPM gives no revenue.
    if (std::isfinite(eCPM) && eCPM >= 0.0) {
        // eCPM is the price of a thousand impressions, so 2.5 becomes 0.0025 for this one ad.
        details.Revenue = eCPM / 1000.0;
        details.RevenueCurrency = "USD";
    }
    details.Mediation = Odeeo;
    loadedAdDetails_ = details;
    // Raised last, so a listener can read the new details or call Play straight away.
    Loaded.Raise(*this);
}

// 1, 2 and 3 merge into Busy, while 6, negative and other unlisted numbers become FailedToDisplay.
// OnShowFailed keeps the raw number beside the result, so 2 arrives as Busy with code 2.
AdFailureReason OdeeoAudioAdUnit::ShowFailureReason(int32_t reason) {
    switch (reason) {
        case 0: return AdFailureReason::NoConnection;
        case 1:
        case 2:
        case 3: return AdFailureReason::Busy;
        case 4: return AdFailureReason::NotReady;
        case 5: return AdFailureReason::NotInitialized;
        default: return AdFailureReason::FailedToDisplay;
    }
}

void OdeeoAudioAdUnit::OnShowFailed(int32_t reason, const std::string& description) {
    AdsDebug::LogError("Failed to play " + Name() + ": " + description);
    AdFailure failure(ShowFailureReason(reason), reason, std::string(Odeeo), {}, std::string(Odeeo));
    EndPlay(AdCallbackResult::FromFailure(failure), false);
}

void OdeeoAudioAdUnit::OnClick() {
    Info::ClickInfo click;
    click.Ad = Ad::Audio;
    click.Placement = activePlacement_.value_or("");
    click.Network = Odeeo;
    click.Mediation = Odeeo;
    Clicked.Raise(click);
}

void OdeeoAudioAdUnit::OnClose(int32_t reason) {
    AdCallbackResult result;
    switch (reason) {
        case 0: result = AdCallbackResult::Completed(); break;
        case 2:
        case 3:
        case 4:
        case 7:
        case 9: result = AdCallbackResult::Dismissed(); break;
        default:
            // Reasons past the known ones (the SDK also has 10) count as a failed play.
            if (reason < 0 || reason > 9) AdsDebug::LogError("Odeeo close reason out of range: " + std::to_string(reason));
            result = AdCallbackResult::FromFailure(AdFailure(AdFailureReason::FailedToDisplay, 0, std::nullopt, {}, std::nullopt));
    }
    // Dismissed results are raised through Shown, as completed ones are; the rest go through
    // ShowFailed.
    EndPlay(result, result.Success || result.IsDismissed());
}

void OdeeoAudioAdUnit::EndPlay(const AdCallbackResult& result, bool shown) {
    status_ = AdUnitStatus::Loading;
    // A copy, so a listener that calls Stop does not change the placement passed with this result.
    const Placement placement = activePlacement_;
    if (shown) Shown.Raise(*this, placement, result);
    else ShowFailed.Raise(*this, placement, result);
    activePlacement_.reset();
    // The callback is moved out before it runs and the placement is already cleared, so it is
    // answered at most once and may start a new Play without wiping that play's data.
    if (auto callback = std::exchange(showCallback_, nullptr)) callback(result);
}

}  // namespace QX::Ads::Providers
