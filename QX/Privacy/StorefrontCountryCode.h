#pragma once

#include <optional>
#include <string>

#include "Vantor/Async/Task.h"

namespace QX::Privacy {

class StorefrontCountryCode {
public:
    // The store account's country code by platform; none in the editor and elsewhere.
    static Vantor::Task<std::optional<std::string>> Get(double timeoutSeconds);
    static bool ApplePlatform(const std::string& platform);
};

}  // namespace QX::Privacy
