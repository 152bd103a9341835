/*
 * Supplies the fallback for the optional ad unit operations: they log the implementing class and
 * return false, leaving the unit unchanged.
 */
#include "QX/Ads/Providers/IAdUnit.h"

#include <typeinfo>

#include "QX/Ads/Tools/AdsDebug.h"
#include "QX/Utilities/TypeName.h"

namespace QX::Ads::Providers {

std::string IAdUnit::ImplementationName() const {
    // typeid on a polymorphic object gives its dynamic type, so the log names the derived class,
    // except during the base's construction or destruction.
    return Utilities::TypeShortName(typeid(*this));
}

bool IAdUnit::Burn() {
    Tools::AdsDebug::Log("Couldn't burn ad unit " + AdUnitId() + " because " + ImplementationName() +
                         " class does not support this operation.");
    return false;
}

bool IAdUnit::SetPriceFloor(std::optional<double>) {
    Tools::AdsDebug::LogWarning(ImplementationName() + " doesn't support price floor setting.");
    return false;
}

bool IAdUnit::OverrideAutoRetry(std::optional<bool>) {
    Tools::AdsDebug::LogWarning(ImplementationName() + " doesn't support auto retry setting.");
    return false;
}

}  // namespace QX::Ads::Providers
