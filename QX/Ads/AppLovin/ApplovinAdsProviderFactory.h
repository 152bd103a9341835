#pragma once

#include <memory>

#include "QX/Ads/AppLovin/ApplovinAdsProvider.h"
#include "QX/Ads/AppLovin/ApplovinStaticAdsSettings.h"
#include "QX/Ads/Providers/IAdsProviderFactory.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace QX::Ads::Providers {

// Beneath the controller's object: makes the MAX provider with the network initialisers found
// on its own object and below.
class ApplovinAdsProviderFactory : public Vantor::Cloneable<ApplovinAdsProviderFactory, Vantor::Behaviour>,
                                   public IAdsProviderFactory {
public:
    std::shared_ptr<ApplovinStaticAdsSettings> settings;

    AdsProviderId Id() const override { return AdsProviderId::Applovin; }
    std::shared_ptr<IAdsProvider> CreateProvider() override {
        std::vector<IApplovinNetworkInitializer*> initializers;
        if (auto* object = sceneObject()) initializers = object->GetComponentsInChildren<IApplovinNetworkInitializer>();
        return std::make_shared<ApplovinAdsProvider>(settings, std::move(initializers));
    }
};

}  // namespace QX::Ads::Providers
