/*
 * Supplies the AdMob provider and its id from a component in the scene.
 */
#pragma once

#include <memory>

#include "QX/Ads/AdMob/AdMobAdsProvider.h"
#include "QX/Ads/Providers/IAdsProviderFactory.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace QX::Ads::Providers {

// Beneath the controller's object: makes the AdMob provider.
class AdMobAdsProviderFactory : public Vantor::Cloneable<AdMobAdsProviderFactory, Vantor::Behaviour>,
                                public IAdsProviderFactory {
public:
    AdsProviderId Id() const override { return AdsProviderId::AdMob; }
    // Each call makes a separate provider, not yet initialized. The factory keeps no reference, so
    // the caller's pointer decides how long it lives.
    std::shared_ptr<IAdsProvider> CreateProvider() override { return std::make_shared<AdMobAdsProvider>(); }
};

}  // namespace QX::Ads::Providers
