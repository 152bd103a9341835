#pragma once

#include "QX/Ads/Providers/IFullscreenAdUnit.h"
#include "Vantor/Math/Rect.h"

namespace QX::Ads::Providers {

class IAudioAdUnit : public IAdUnit {
public:
    // The screen rectangle where the audio-ad icon is drawn.
    virtual void SetIconPosition(Vantor::Rect rect) = 0;
    // `onComplete` receives the outcome once.
    virtual void Play(const Placement& placement, AdCallback onComplete) = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;

    Vantor::Event<const Info::ClickInfo&> Clicked;
    Vantor::Event<IAudioAdUnit&, const Placement&, const AdCallbackResult&> Shown;
    Vantor::Event<IAudioAdUnit&, const Placement&, const AdCallbackResult&> ShowFailed;
};

}  // namespace QX::Ads::Providers
