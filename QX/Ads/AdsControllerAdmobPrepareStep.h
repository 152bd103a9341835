#pragma once

#include "QX/Ads/IAdsControllerPrepareStep.h"

namespace QX::Ads {

// Starts Google Mobile Ads before the networks, when the configuration asks for it.
class AdsControllerAdmobPrepareStep : public IAdsControllerPrepareStep {
public:
    float Order() const override { return 0.0f; }
    Vantor::Task<void> InitializeAsync(std::shared_ptr<AdsControllerConfig> config) override;

    // Hands the prepare-step registry a factory of new steps; run once at start-up.
    static void Register();
};

}  // namespace QX::Ads
