#pragma once

#include <memory>

#include "QX/Ads/Providers/AdsProviderId.h"
#include "QX/Ads/Providers/IAdsProvider.h"

namespace QX::Ads::Providers {

// A scene component on the controller's object (or below) that makes one provider.
class IAdsProviderFactory {
public:
    virtual ~IAdsProviderFactory() = default;
    virtual AdsProviderId Id() const = 0;
    // Null when it cannot make one.
    virtual std::shared_ptr<IAdsProvider> CreateProvider() = 0;
};

}  // namespace QX::Ads::Providers
