#include "Vantor/Device/DeviceProfile.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

namespace Vantor {
namespace {

using Json = nlohmann::json;

constexpr int32_t kMaxPixels = 100000;

// A TZ value such as "Europe/Berlin", ":Europe/Berlin" or a zoneinfo path, as an IANA id.
std::string ZoneFromTz(const char* tz) {
    if (tz == nullptr) return "UTC";
    std::string zone = tz;
    if (!zone.empty() && zone[0] == ':') zone.erase(0, 1);
    auto at = zone.find("zoneinfo/");
    if (at != std::string::npos) zone.erase(0, at + 9);
    if (zone.empty() || zone.size() > 64 || zone[0] == '/' || zone.find("..") != std::string::npos) return "UTC";
    for (char c : zone) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                  c == '_' || c == '-' || c == '+';
        if (!ok) return "UTC";
    }
    return zone;
}

bool ReadRect(const Json& value, DeviceProfile::Rect& rect) {
    if (!value.is_object()) return false;
    DeviceProfile::Rect r;
    for (auto [name, field] : {std::pair{"x", &r.x}, {"y", &r.y}, {"width", &r.width}, {"height", &r.height}}) {
        auto it = value.find(name);
        if (it == value.end()) continue;
        if (!it->is_number()) return false;
        double v = it->get<double>();
        if (!std::isfinite(v) || std::fabs(v) > kMaxPixels) return false;
        *field = static_cast<float>(v);
    }
    if (r.width < 0.0f || r.height < 0.0f) return false;
    rect = r;
    return true;
}

using Reader = std::function<bool(const Json&, DeviceProfile&)>;

Reader Text(std::string DeviceProfile::*member) {
    return [member](const Json& v, DeviceProfile& p) {
        if (!v.is_string()) return false;
        p.*member = v.get<std::string>();
        return true;
    };
}

Reader Flag(bool DeviceProfile::*member) {
    return [member](const Json& v, DeviceProfile& p) {
        if (!v.is_boolean()) return false;
        p.*member = v.get<bool>();
        return true;
    };
}

Reader Whole(int32_t DeviceProfile::*member, int64_t low, int64_t high) {
    return [member, low, high](const Json& v, DeviceProfile& p) {
        if (!v.is_number_integer()) return false;
        int64_t n = v.is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(v.get<uint64_t>(), INT64_MAX))
                                           : v.get<int64_t>();
        if (n < low || n > high) return false;
        p.*member = static_cast<int32_t>(n);
        return true;
    };
}

const std::map<std::string, Reader>& Readers() {
    static const std::map<std::string, Reader> readers = {
        {"deviceUniqueIdentifier", Text(&DeviceProfile::deviceUniqueIdentifier)},
        {"deviceName", Text(&DeviceProfile::deviceName)},
        {"deviceModel", Text(&DeviceProfile::deviceModel)},
        {"deviceType", Text(&DeviceProfile::deviceType)},
        {"operatingSystem", Text(&DeviceProfile::operatingSystem)},
        {"operatingSystemFamily", Text(&DeviceProfile::operatingSystemFamily)},
        {"platform", Text(&DeviceProfile::platform)},
        {"isEditor", Flag(&DeviceProfile::isEditor)},
        {"isDebugBuild", Flag(&DeviceProfile::isDebugBuild)},
        {"isBatchMode", Flag(&DeviceProfile::isBatchMode)},
        {"systemLanguage", Text(&DeviceProfile::systemLanguage)},
        {"region", Text(&DeviceProfile::region)},
        {"timeZone", Text(&DeviceProfile::timeZone)},
        {"systemMemorySize", Whole(&DeviceProfile::systemMemorySize, 0, INT32_MAX)},
        {"internetReachability", Text(&DeviceProfile::internetReachability)},
        {"screenWidth", Whole(&DeviceProfile::screenWidth, 1, kMaxPixels)},
        {"screenHeight", Whole(&DeviceProfile::screenHeight, 1, kMaxPixels)},
        {"screenRefreshRate", Whole(&DeviceProfile::screenRefreshRate, 1, 1000)},
        {"dpi",
         [](const Json& v, DeviceProfile& p) {
             if (!v.is_number()) return false;
             double d = v.get<double>();
             if (!std::isfinite(d) || d <= 0.0 || d > 10000.0) return false;
             p.dpi = static_cast<float>(d);
             return true;
         }},
        {"safeArea", [](const Json& v, DeviceProfile& p) { return ReadRect(v, p.safeArea); }},
        {"cutouts",
         [](const Json& v, DeviceProfile& p) {
             if (!v.is_array() || v.size() > 16) return false;
             std::vector<DeviceProfile::Rect> rects(v.size());
             for (size_t i = 0; i < v.size(); ++i)
                 if (!ReadRect(v[i], rects[i])) return false;
             p.cutouts = std::move(rects);
             return true;
         }},
        {"graphicsDeviceName", Text(&DeviceProfile::graphicsDeviceName)},
        {"graphicsDeviceVendor", Text(&DeviceProfile::graphicsDeviceVendor)},
        {"graphicsMemorySize", Whole(&DeviceProfile::graphicsMemorySize, 0, INT32_MAX)},
        {"graphicsUVStartsAtTop", Flag(&DeviceProfile::graphicsUVStartsAtTop)},
        {"identifier", Text(&DeviceProfile::identifier)},
        {"version", Text(&DeviceProfile::version)},
        {"buildNumber", Text(&DeviceProfile::buildNumber)},
        {"engineVersion", Text(&DeviceProfile::engineVersion)},
        {"hasProLicense", Flag(&DeviceProfile::hasProLicense)},
        {"absoluteURL", Text(&DeviceProfile::absoluteURL)},
        {"installMode", Text(&DeviceProfile::installMode)},
        {"installerName", Text(&DeviceProfile::installerName)},
        {"sandboxType", Text(&DeviceProfile::sandboxType)},
        {"dataPath", Text(&DeviceProfile::dataPath)},
        {"streamingAssetsPath", Text(&DeviceProfile::streamingAssetsPath)},
    };
    return readers;
}

}  // namespace

DeviceProfile DeviceProfile::Defaults() {
    DeviceProfile p;
    char host[256] = {};
    p.deviceName = gethostname(host, sizeof host - 1) == 0 && host[0] != '\0' ? host : "n/a";
    struct utsname names {};
    p.operatingSystem = uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && size > 0) {
        long long mb = static_cast<long long>(pages) * size / (1024 * 1024);
        p.systemMemorySize = static_cast<int32_t>(std::min<long long>(mb, INT32_MAX));
    }
    p.timeZone = ZoneFromTz(std::getenv("TZ"));
    return p;
}

bool DeviceProfile::TryApply(const std::string& json, DeviceProfile& profile, std::string& error,
                             std::vector<std::string>& warnings) {
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    const auto& readers = Readers();
    for (auto it = root.begin(); it != root.end(); ++it) {
        auto reader = readers.find(it.key());
        if (reader == readers.end()) {
            warnings.push_back("unknown field " + it.key());
        } else if (!reader->second(it.value(), profile)) {
            warnings.push_back("bad value for " + it.key());
        }
    }
    // Without its own safe area the profile's screen is safe as a whole.
    if (!root.contains("safeArea"))
        profile.safeArea = {0.0f, 0.0f, static_cast<float>(profile.screenWidth), static_cast<float>(profile.screenHeight)};
    return true;
}

}  // namespace Vantor
