/*
 * Reports device memory in bytes, preferring the native plugin and falling back to the device
 * profile off Android, on a failed call or on an incomplete answer.
 */
#include "Pelvane/Core/MemoryPlugin.h"

#include "Pelvane/Core/AndroidBridge.h"
#include "Vantor/Device/Device.h"

namespace Pelvane {

MemoryInfo MemoryPlugin::ProfileMemoryInfo() {
    MemoryInfo info;
    // Widened before multiplying: 4096 MB times 1048576 is 4294967296, too large for 32 bits.
    info.TotalMemory = static_cast<int64_t>(Vantor::Device::Profile().systemMemorySize) * 1048576;
    info.AvailableMemory = info.TotalMemory;
    return info;
}

MemoryInfo MemoryPlugin::GetMemoryInfo() {
    if (!AndroidBridge::IsAndroid()) return ProfileMemoryInfo();
    const auto result = AndroidBridge::Call("Memory", ClassName, "getMemoryInfo");
    if (!result.ok) return ProfileMemoryInfo();
    MemoryInfo info;
    // All three fields must be read; a partly filled record is dropped for the profile's figures.
    if (!result.object || !result.object->TryGetLong("totalMem", info.TotalMemory) ||
        !result.object->TryGetLong("availMem", info.AvailableMemory) ||
        !result.object->TryGetBool("lowMemory", info.IsLowMemory)) {
        AndroidBridge::LogFailureOnce("Memory", "getMemoryInfo failed", "an answer without its fields");
        return ProfileMemoryInfo();
    }
    return info;
}

}  // namespace Pelvane
