#pragma once

#include <cstdint>

namespace Pelvane {

struct MemoryInfo {
    int64_t TotalMemory = 0;      // bytes
    int64_t AvailableMemory = 0;  // bytes
    bool IsLowMemory = false;
    int64_t TotalMemoryMb() const { return TotalMemory / 1048576; }
    int64_t AvailableMemoryMb() const { return AvailableMemory / 1048576; }
};

// The device's memory, from the device profile.
class MemoryPlugin {
public:
    static MemoryInfo GetMemoryInfo();
};

}  // namespace Pelvane
