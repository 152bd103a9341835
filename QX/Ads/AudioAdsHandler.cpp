/*
 * Controls the audio ad unit on behalf of the controller. Changes to the audio switch or the
 * monetization area lead to UpdatePlayback, which suspends or resumes the unit. ShowAudioIcon is
 * the guarded way to start playback: it reports failures or skips first, then plays and records
 * the showing in the session values. Without a unit, the other calls do nothing beyond remembering
 * the icon place.
 */
#include "QX/Ads/AudioAdsHandler.h"

#include "QX/Ads/AdsController.h"

namespace QX::Ads {

AudioAdsHandler::AudioAdsHandler(AdsController& controller) : controller_(controller) {
    // Both handlers capture this, so the handles are kept for the destructor to remove them. The
    // controller must outlive this object.
    enabledChanged_ = controller_.IsAudioAdEnabled().Changed += [this] { UpdatePlayback(); };
    areaChanged_ = controller_.MonetizationAreaHandling().Changed += [this] { UpdatePlayback(); };
}

AudioAdsHandler::~AudioAdsHandler() {
    controller_.IsAudioAdEnabled().Changed -= enabledChanged_;
    controller_.MonetizationAreaHandling().Changed -= areaChanged_;
}

void AudioAdsHandler::UpdatePlayback() {
    if (!adUnit_) return;
    // Both conditions are read afresh on either event, so leaving an ad area does not resume audio
    // while the audio switch is still off.
    if (!controller_.IsAudioAdEnabled().Value() || controller_.MonetizationAreaHandling().IsInArea()) adUnit_->Suspend();
    else adUnit_->Resume();
}

void AudioAdsHandler::SetAudioAdUnit(std::shared_ptr<Providers::IAudioAdUnit> newAdUnit) {
    adUnit_ = std::move(newAdUnit);
    // Replays the last known place, so the icon position may be set before or after the unit.
    if (adUnit_ && iconRect_) adUnit_->SetIconPosition(*iconRect_);
}

void AudioAdsHandler::SetIconPosition(Vantor::Rect newRect) {
    iconRect_ = newRect;
    if (adUnit_) adUnit_->SetIconPosition(newRect);
}

void AudioAdsHandler::StartLoading() {
    if (adUnit_) adUnit_->Load();
}

void AudioAdsHandler::StopAudioIcon() {
    if (adUnit_) adUnit_->Stop();
}

void AudioAdsHandler::ShowAudioIcon(const Placement& placement, Providers::AdCallback adCallback) {
    auto report = [&](const AdFailure& failure, const std::string& message) {
        controller_.ReportFailureInternal(failure, message, placement, Ad::Audio, adCallback);
    };
    // Relies on the order of the stages: anything below AllReady is refused. This and the next two
    // checks go through the controller's failure report, while the later ones end as a quiet skip.
    if (controller_.InitializationStage() < AdsInitializationStage::AllReady) {
        report(AdFailure::NotInitialized(), "can't play audio ad while ads not initialized");
        return;
    }
    if (!adUnit_) {
        report(AdFailure::NotInitialized(), "audio unit is missing");
        return;
    }
    if (controller_.MonetizationAreaHandling().IsInArea() || adUnit_->Status() == Providers::AdUnitStatus::Showing) {
        report(AdFailure::Busy(), "can't play audio ad while another ad is showing");
        return;
    }
    // The first refusal supplies the reason, and CanShowAdUnit is asked only once the simpler
    // checks pass. An empty reason means the ad may play.
    std::string reason;
    if (!controller_.AdsConditions().CanPlayAudioAds(placement)) reason = "disabled by ads conditions";
    else if (!controller_.IsAdFormatEnabled(Ad::Audio)) reason = "audio ads are disabled";
    else if (!controller_.IsAudioAdEnabled().Value()) reason = "in no-audio area";
    else {
        auto gate = controller_.CanShowAdUnit(adUnit_.get(),
                                              Tools::AdShowContext(placement, Tools::AdShowContext::UsagePurpose::Audio, false));
        if (!gate.first) reason = gate.second;
    }
    if (!reason.empty()) {
        Tools::AdsDebug::Log("skip audio ad, " + reason);
        // A skip is logged and answered directly with Skipped, without ReportFailureInternal.
        if (adCallback) adCallback(AdCallbackResult::Skipped());
        return;
    }
    controller_.NotifyAudioAdWillShow(placement);
    auto& values = controller_.SessionValues();
    // Placement and callback are copied because the result may arrive after this method returns.
    // The session values are held by reference and must still exist then.
    adUnit_->Play(placement, [&values, placement, adCallback](const AdCallbackResult& result) {
        // A dismissed ad counts as shown too. It is recorded before the caller's callback, so that
        // callback already sees the updated session values.
        if (result.Success || result.IsDismissed()) values.AudioAdShown(placement);
        if (adCallback) adCallback(result);
    });
}

}  // namespace QX::Ads
