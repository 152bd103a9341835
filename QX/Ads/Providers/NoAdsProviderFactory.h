#pragma once

#include "QX/Ads/Providers/IAdsProviderFactory.h"
#include "QX/Ads/Providers/NoAdsProvider.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace QX::Ads::Providers {

// Declares the provider id Unknown: units configured for it are served by the no-op provider.
class NoAdsProviderFactory : public Vantor::Cloneable<NoAdsProviderFactory, Vantor::Behaviour>,
                             public IAdsProviderFactory {
public:
    AdsProviderId Id() const override { return AdsProviderId::Unknown; }
    std::shared_ptr<IAdsProvider> CreateProvider() override { return std::make_shared<NoAdsProvider>(); }
};

}  // namespace QX::Ads::Providers
