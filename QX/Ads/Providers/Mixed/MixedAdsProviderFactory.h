#pragma once

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace QX::Ads::Providers::Mixed {

// A component type without fields or operations; it is no provider factory, so the
// controller never finds it among them.
class MixedAdsProviderFactory : public Vantor::Cloneable<MixedAdsProviderFactory, Vantor::Behaviour> {};

}  // namespace QX::Ads::Providers::Mixed
