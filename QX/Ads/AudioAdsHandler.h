#pragma once

#include <memory>
#include <optional>

#include "QX/Ads/IAdsSessionValues.h"
#include "QX/Ads/Providers/IAudioAdUnit.h"
#include "Vantor/Events/Event.h"

namespace QX::Ads {

class AdsController;

// Drives the one audio ad unit: its icon place, and suspending it while audio ads are off or
// another ad flow runs. Main thread only.
class AudioAdsHandler {
public:
    explicit AudioAdsHandler(AdsController& controller);
    AudioAdsHandler(const AudioAdsHandler&) = delete;
    AudioAdsHandler& operator=(const AudioAdsHandler&) = delete;
    ~AudioAdsHandler();

    void SetAudioAdUnit(std::shared_ptr<Providers::IAudioAdUnit> newAdUnit);
    void SetIconPosition(Vantor::Rect newRect);
    void StartLoading();
    void ShowAudioIcon(const Placement& placement, Providers::AdCallback adCallback);
    void StopAudioIcon();

private:
    void UpdatePlayback();

    AdsController& controller_;
    std::shared_ptr<Providers::IAudioAdUnit> adUnit_;
    std::optional<Vantor::Rect> iconRect_;
    Vantor::EventHandle enabledChanged_;
    Vantor::EventHandle areaChanged_;
};

}  // namespace QX::Ads
