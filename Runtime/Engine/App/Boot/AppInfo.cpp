#include "Runtime/Engine/App/AppInfo.h"

#include <openssl/rand.h>

#include <cstring>
#include <random>

#include "Runtime/Engine/App/CountryCodeExtension.h"
#include "Runtime/Engine/App/CountryCodeUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Native/AppNative.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Device/TimeZones.h"
#include "Vantor/Prefs/Prefs.h"

namespace Quorvik::Engine {
namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

bool Missing(const std::string& text) { return text == "n/a" || Blank(text); }

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::map<std::string, std::string>& Crash() {
    static std::map<std::string, std::string> metadata;
    return metadata;
}

// The decimal text of the 32-bit hash of a fresh random identifier; it may be negative.
std::string NewUserId() {
    uint8_t guid[16] = {};
    if (RAND_bytes(guid, sizeof guid) != 1) {
        std::random_device device;
        for (auto& byte : guid) byte = static_cast<uint8_t>(device());
    }
    uint32_t words[4];
    std::memcpy(words, guid, sizeof words);
    const auto hash = static_cast<int32_t>(words[0] ^ words[1] ^ words[2] ^ words[3]);
    return std::to_string(hash);
}

}  // namespace

App::AppInfo::AppInfo() = default;

App::AppInfo::AppInfo(const AppPlatform& platform) {
    const auto& device = Vantor::Device::Profile();
    bundle = device.identifier;
    version = device.version;
    // The native app manager's answer; a device without one may carry it in its profile.
    if (platform.IsRuntime()) {
        const std::string native = AppNative::Info::BuildNumber();
        build = !Blank(native) ? native : !Blank(device.buildNumber) ? device.buildNumber : "-";
    }
    versionBuild = version + "(" + build + ")";
    if (!StringExtension::ExtTryToVersion(version, versionSystem)) versionSystem = Quorvik::Engine::Version(0, 0);
    if (platform.IsRuntime()) launch = device.absoluteURL;
    userId = UserId(device.deviceUniqueIdentifier);
    userName = Missing(device.deviceName) ? userId : device.deviceName;
    guest = {userId, (platform.IsRuntime() ? "guest-" : "editor-") + userName};
    engine = device.engineVersion;
    engineLicense = engine + "(" + (device.hasProLicense ? "True" : "False") + ")";
    language = device.systemLanguage;
    region = CountryCodeExtension::ExtCountryCodeRegion(device.region);
    zone = region;
    if (platform.IsRuntime()) {
        // The native reply first; when it names no listed zone, the device's local zone.
        CountryCode code = CountryCode::GB;
        if (CountryCodeUtils::TryFromTimeZone(AppNative::Info::TimeZone(), code) ||
            CountryCodeUtils::TryFromTimeZone(device.timeZone, code)) {
            zone = code;
        } else {
            // A local zone the table lacks (an alias such as "US/Eastern") stands in by the
            // first system zone with the same rules.
            zone = CountryCodeExtension::ExtCountryCodeZone(Vantor::TimeZones::SameRules(device.timeZone));
        }
    }
    install = device.installMode;
    store = device.installerName;
    sandbox = device.sandboxType;
    model = device.deviceModel;
    vendor = device.graphicsDeviceVendor;
    os = device.operatingSystem + "(" + std::to_string(device.systemMemorySize) + ")";
    gpu = device.graphicsDeviceName + "(" + std::to_string(device.graphicsMemorySize) + ")";
    signature = userName + ":" + model + ":" + vendor + ":" + os + ":" + gpu;
    MetadataUser("App", {{"Version", versionBuild},
                         {"Engine", engine},
                         {"Language", language},
                         {"Region", StringExtension::ExtToString(region)},
                         {"Zone", StringExtension::ExtToString(zone)},
                         {"Install", install},
                         {"Store", store},
                         {"Sandbox", sandbox}});
}

std::string App::AppInfo::UserId(const std::string& device) {
    if (!Missing(device)) return device;
    // Made once and kept, so the guest identity, the signature and the log file name stay.
    std::string kept = Vantor::Prefs::GetString(PrefsUserId, "");
    if (!Missing(kept)) return kept;
    kept = NewUserId();
    Vantor::Prefs::SetString(PrefsUserId, kept);
    Vantor::Prefs::Save();
    return kept;
}

void App::AppInfo::MetadataUser(const std::string& system, const Metas& metas) {
    for (const auto& [key, value] : metas) Crash()[Lower(system) + "_" + Lower(key)] = Lower(value);
    metaRecords[system] = metas;
    handlers->Raise(system, metas);
}

const std::map<std::string, std::string>& App::AppInfo::CrashMetadata() { return Crash(); }

void App::AppInfo::SetCrashMetadata(const std::string& key, const std::string& value) { Crash()[key] = value; }

void App::AppInfo::ClearCrashMetadata() { Crash().clear(); }

}  // namespace Quorvik::Engine
