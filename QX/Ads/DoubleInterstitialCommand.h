#pragma once

#include <cstdint>

#include "QX/Ads/AdCallbackResult.h"
#include "QX/Ads/IAdsSessionValues.h"
#include "QX/Ads/Providers/IFullscreenAdUnit.h"

namespace QX::Ads {

// Two interstitials back to back behind a curtain. For now only its steps and the listener
// the controller implements; the controller shows single interstitials in its place.
class DoubleInterstitialCommand {
public:
    enum class Step : int32_t { ShowFirstAd = 0, ShowSecondAd = 1 };

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void SetCurtain(bool enable) = 0;
        virtual void OnStepStarted(Step step, Providers::IInterstitialAdUnit* adUnit) = 0;
        virtual void OnStepCompleted(Step step, Providers::IInterstitialAdUnit* adUnit,
                                     const AdCallbackResult& result) = 0;
        virtual void OnError(const Placement& placement, Providers::IInterstitialAdUnit* adUnit,
                             const AdFailure& failure) = 0;
        virtual void OnComplete(const Placement& placement, const AdCallbackResult& firstResult,
                                const AdCallbackResult& secondResult) = 0;
    };
};

}  // namespace QX::Ads
