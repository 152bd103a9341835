#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Vantor/Async/Task.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Services/Native/AndroidJavaProxy.h"

namespace Pelvane {

// The callback the install-referrer plugin calls ("onCompleted"), on a thread of its choosing.
// `Completed` is raised on the main thread, the answer carried there through its queue.
class InstallReferrerCallback : public Vantor::AndroidJavaProxy,
                                public std::enable_shared_from_this<InstallReferrerCallback> {
public:
    static constexpr const char* InterfaceName = "com.pelvane.InstallReferrerCallback";
    InstallReferrerCallback() : Vantor::AndroidJavaProxy(InterfaceName) {}

    Vantor::Event<const std::string&> Completed;

    std::optional<std::string> Invoke(const std::string& method,
                                      const std::vector<std::optional<std::string>>& args) override;
};

// The publisher's native Android data providers: JSON texts of carrier, device, install,
// Play Store and install-source data, and the Play install referrer. A getter whose native
// call fails gives none (logged once per getter).
class NativeAndroidData {
public:
    static constexpr const char* CarrierClass = "com.pelvane.NativeCarrierData";
    static constexpr const char* DeviceClass = "com.pelvane.NativeDeviceData";
    static constexpr const char* InstallClass = "com.pelvane.NativeInstallData";
    static constexpr const char* InstallSourceClass = "com.pelvane.NativeInstallSourceData";
    static constexpr const char* VersionClass = "android.os.Build$VERSION";

    static std::optional<std::string> GetCarrierData();
    static std::optional<std::string> GetDeviceData();
    static std::optional<std::string> GetDeviceInstallData();
    static std::optional<std::string> GetPlayStoreAvailableData();
    // Empty below API level 30, without asking the plugin.
    static std::optional<std::string> GetInstallSourceData();
    // The API level; 0 when it cannot be read.
    static int32_t GetSdkVersion();
    // The referrer JSON, completed on the main thread; empty when the plugin refuses the call.
    static Vantor::Task<std::string> RequestInstallReferrerData();
};

}  // namespace Pelvane
