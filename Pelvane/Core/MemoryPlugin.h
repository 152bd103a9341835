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

// The device's memory: on Android from the native plugin, else (and when the plugin fails,
// logged once) from the device profile, which knows no free memory and reports the whole free.
class MemoryPlugin {
public:
    static constexpr const char* ClassName = "com.pelvane.MemoryPlugin";
    static MemoryInfo GetMemoryInfo();
    static MemoryInfo ProfileMemoryInfo();
};

}  // namespace Pelvane
