#pragma once

#include "Vantor/Services/Mediation/MediationNetworkFake.h"

namespace QX::Ads::Providers {

// A hook run once the MAX SDK reports itself initialised.
class IApplovinNetworkInitializer {
public:
    virtual ~IApplovinNetworkInitializer() = default;
    virtual void Initialize(const Vantor::MediationNetworkFake::MaxSdkConfiguration& sdkConfiguration) = 0;
};

}  // namespace QX::Ads::Providers
