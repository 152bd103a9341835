#pragma once

#include <string>

#include "Vantor/Services/Native/AndroidJavaClass.h"

namespace Pelvane {

// Whether another app is installed, asked of the native plugin; false where there is none.
class CrossPromoAppCheck {
public:
    static constexpr const char* ClassName = "com.pelvane.CrossPromoAppCheck";
    static bool CheckIfInstalled(const std::string& bundleId, const std::string& /*url*/) {
        Vantor::AndroidJavaClass plugin(ClassName);
        if (!plugin.Valid()) return false;
        const auto result = plugin.CallStatic("check", {std::optional<std::string>(bundleId)});
        return result.ok && result.flag;
    }
};

}  // namespace Pelvane
