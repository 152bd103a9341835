/*
 * Formats a byte count for reading, dividing by 1024 until the value fits its unit.
 */
#include "Pelvane/Core/FileSystem.h"

#include <cstdio>

namespace Pelvane {

// 1023 gives "1023.00 b" and 1536 gives "1.50 Kb". Gb is the last unit, so larger values just
// grow.
std::string FileSystem::Pretty(int64_t size) {
    float value = static_cast<float>(size);
    const char* unit = " b";
    if (size >= 1024) {
        value /= 1024.0f;
        unit = " Kb";
        if (value >= 1024.0f) {
            value /= 1024.0f;
            unit = " Mb";
            if (value >= 1024.0f) {
                value /= 1024.0f;
                unit = " Gb";
            }
        }
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return std::string(buffer) + unit;
}

}  // namespace Pelvane
