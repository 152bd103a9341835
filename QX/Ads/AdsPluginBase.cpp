/*
 * Switches a plug-in on and off: the flag drops repeated calls, then the change is logged and the
 * derived class's hook runs.
 */
#include "QX/Ads/AdsPluginBase.h"

#include <typeinfo>

#include "QX/Ads/Tools/AdsDebug.h"
#include "QX/Utilities/TypeName.h"

namespace QX::Ads {

void AdsPluginBase::Enable() {
    if (isEnabled_) return;
    // Set before the hook, so a nested Enable from OnEnable returns at once.
    isEnabled_ = true;
    Tools::AdsDebug::Log("Enabled plugin $" + Utilities::TypeShortName(typeid(*this)));
    OnEnable();
}

void AdsPluginBase::Disable() {
    if (!isEnabled_) return;
    isEnabled_ = false;
    Tools::AdsDebug::Log("Disabled plugin $" + Utilities::TypeShortName(typeid(*this)));
    OnDisable();
}

}  // namespace QX::Ads
