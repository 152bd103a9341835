/*
 * Ties the Odeeo provider to its id and settings, so code that holds just the factory interface
 * can create one.
 */
#pragma once

#include <memory>

#include "QX/Ads/Odeeo/OdeeoAdsProvider.h"
#include "QX/Ads/Providers/IAdsProviderFactory.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace QX::Ads::Providers {

// Beneath the controller's object: makes the Odeeo audio provider.
class OdeeoAdsProviderFactory : public Vantor::Cloneable<OdeeoAdsProviderFactory, Vantor::Behaviour>,
                                public IAdsProviderFactory {
public:
    std::shared_ptr<OdeeoSdkSettings> Settings;

    AdsProviderId Id() const override { return AdsProviderId::Odeeo; }
    // Each call builds a separate provider around the same settings object; null is accepted, as
    // the provider checks before reading the key.
    std::shared_ptr<IAdsProvider> CreateProvider() override { return std::make_shared<OdeeoAdsProvider>(Settings); }
};

}  // namespace QX::Ads::Providers
