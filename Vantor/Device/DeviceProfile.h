#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor {

// The facts a device reports about itself and the application running on it.
// Read from a JSON profile; every field left out keeps the desktop default.
struct DeviceProfile {
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        bool operator==(const Rect&) const = default;
    };

    // Device
    std::string deviceUniqueIdentifier;  // may be empty or "n/a": the app layer has a fallback
    std::string deviceName;
    std::string deviceModel = "PC";
    std::string deviceType = "Desktop";  // Handheld, Desktop, Console, Unknown
    std::string operatingSystem;
    std::string operatingSystemFamily = "Linux";
    std::string platform = "LinuxPlayer";  // LinuxPlayer, Android, IPhonePlayer, WebGLPlayer, LinuxEditor, ...
    bool isEditor = false;
    bool isDebugBuild = true;
    bool isBatchMode = false;
    std::string systemLanguage = "English";
    std::string region = "US";     // two-letter country of the region settings
    std::string timeZone = "UTC";  // IANA id
    int32_t systemMemorySize = 4096;  // MB
    std::string internetReachability = "ReachableViaLocalAreaNetwork";

    // Screen (pixels); the safe area and cutouts use the engine's bottom-left origin.
    int32_t screenWidth = 1080;
    int32_t screenHeight = 1920;
    int32_t screenRefreshRate = 60;  // Hz
    float dpi = 401.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    std::vector<Rect> cutouts;

    // Graphics
    std::string graphicsDeviceName = "Vantor Null Device";
    std::string graphicsDeviceVendor = "Vantor";
    int32_t graphicsMemorySize = 1024;  // MB
    bool graphicsUVStartsAtTop = false;

    // Application
    std::string identifier = "com.trevalo.game";
    std::string version = "1.0.0";
    std::string buildNumber;  // native build number; empty when the platform has none
    std::string engineVersion = "1.0.0";  // the Vantor stand-in's own version
    bool hasProLicense = false;
    std::string absoluteURL;  // the link that opened the application
    std::string installMode = "DeveloperBuild";  // Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor
    std::string installerName;
    std::string sandboxType = "NotSandboxed";  // Unknown, NotSandboxed, Sandboxed, SandboxBroken

    // Folders: data and streaming may come from the profile (an Android streaming folder is a
    // "jar:" address); persistent and cache are chosen by the launch.
    std::string dataPath;
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string streamingAssetsPath;

    // The desktop defaults, with this host's name, system, memory and the TZ time zone.
    static DeviceProfile Defaults();
    // Applies the fields of a JSON profile text over `profile`. False with a reason when the
    // text is not a JSON object; fields of the wrong type keep their value and are listed in
    // `warnings`, unknown fields are listed too.
    static bool TryApply(const std::string& json, DeviceProfile& profile, std::string& error,
                         std::vector<std::string>& warnings);
};

}  // namespace Vantor
