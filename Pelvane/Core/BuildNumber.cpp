/*
 * Asks Android's package manager for the app's version code and returns it as decimal text, with
 * the device profile's build number as the fallback.
 */
#include "Pelvane/Core/BuildNumber.h"

#include <optional>

#include "Pelvane/Core/AndroidBridge.h"
#include "Vantor/Device/Device.h"

namespace Pelvane {

std::string BuildNumber::GetBuildNumber() {
    const auto& device = Vantor::Device::Profile();
    if (!AndroidBridge::IsAndroid()) return device.buildNumber;
    const auto result = AndroidBridge::Call("BuildNumber", PackageManagerClass, "getPackageInfo",
                                            {std::optional<std::string>(device.identifier), std::optional<std::string>("0")});
    int64_t versionCode = 0;
    if (!result.ok || !result.object || !result.object->TryGetLong("versionCode", versionCode)) {
        // Call logs its own failures, so only a successful call without a readable versionCode is
        // logged here.
        if (result.ok) AndroidBridge::LogFailureOnce("BuildNumber", "getPackageInfo failed", "no versionCode");
        return device.buildNumber;
    }
    return std::to_string(versionCode);
}

}  // namespace Pelvane
