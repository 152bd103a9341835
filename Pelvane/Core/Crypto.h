#pragma once

#include <string>
#include <string_view>

namespace Pelvane {

// The digests the SDK writes as 64 lower-case hexadecimal digits.
class Crypto {
public:
    static std::string Sha256Hex(std::string_view bytes);
    static std::string HmacSha256Hex(std::string_view key, std::string_view message);
    // A random identifier in the 36-character hyphenated lower-case form.
    static std::string NewGuid();
};

}  // namespace Pelvane
