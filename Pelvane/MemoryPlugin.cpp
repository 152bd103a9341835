#include "Pelvane/MemoryPlugin.h"

#include "Vantor/Device/Device.h"

namespace Pelvane {

MemoryInfo MemoryPlugin::GetMemoryInfo() {
    MemoryInfo info;
    info.TotalMemory = static_cast<int64_t>(Vantor::Device::Profile().systemMemorySize) * 1048576;
    // The profile knows no free memory; the whole is reported free.
    info.AvailableMemory = info.TotalMemory;
    return info;
}

}  // namespace Pelvane
