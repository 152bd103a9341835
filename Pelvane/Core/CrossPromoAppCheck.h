#pragma once

#include <optional>
#include <string>

#include "Pelvane/Core/AndroidBridge.h"

namespace Pelvane {

// Whether another app is installed, asked of the native plugin; false where there is none, and
// when the plugin fails (logged once).
class CrossPromoAppCheck {
public:
    static constexpr const char* ClassName = "com.pelvane.CrossPromoAppCheck";
    static bool CheckIfInstalled(const std::string& bundleId, const std::string& /*url*/) {
        if (!Vantor::AndroidJavaClass(ClassName).Valid()) return false;
        const auto result = AndroidBridge::Call("CrossPromo", ClassName, "check", {std::optional<std::string>(bundleId)});
        return result.ok && result.flag;
    }
};

}  // namespace Pelvane
