#include "Assets/Packages/Ondrel/OndrelMediationAppLovin.h"

namespace Quorvik::Third {

void OndrelMediationAppLovin::Register() { OndrelMediation::Instance = std::make_shared<OndrelMediationAppLovin>(); }

bool OndrelMediationAppLovin::RegisterTypes() {
    static const bool once = [] {
        Register();
        return true;
    }();
    return once;
}

}  // namespace Quorvik::Third
