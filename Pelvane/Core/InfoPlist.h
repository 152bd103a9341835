#pragma once

#include <cstdint>
#include <string>

namespace Pelvane {

// The iOS property list of the app; this platform has none.
class InfoPlist {
public:
    static bool HasKey(const std::string&) { return false; }
    static bool GetBool(const std::string&) { return false; }
    static int32_t GetInt(const std::string&) { return 0; }
    static std::string GetString(const std::string&) { return {}; }
};

}  // namespace Pelvane
