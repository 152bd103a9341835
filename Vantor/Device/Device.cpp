#include "Vantor/Device/Device.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "Vantor/Debug/Debug.h"
#include "Vantor/Device/FileUtils.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxProfileBytes = 1 << 20;

struct State {
    std::mutex lock;
    bool launched = false;
    DeviceProfile profile;
};

State& Shared() {
    static State state;
    return state;
}

bool ReadProfileFile(const std::string& file, std::string& text, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        error = fs::exists(file, ec) ? "not a regular file" : "no such file";
        return false;
    }
    return FileUtils::ReadBounded(file, kMaxProfileBytes, text, error);
}

void MakeFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Debug::LogError("Device: cannot create folder " + folder + " (" + ec.message() + ")");
}

}  // namespace

std::string Device::UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "trevalo").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return (fs::path(home) / ".local" / "share" / "trevalo").string();
    return (fs::temp_directory_path() / "trevalo").string();
}

bool Device::Launch(const Options& options, std::string* reason) {
    DeviceProfile profile = DeviceProfile::Defaults();
    bool ok = true;
    if (!options.profileFile.empty()) {
        std::string text;
        std::string error;
        std::vector<std::string> warnings;
        DeviceProfile read = profile;
        if (ReadProfileFile(options.profileFile, text, error) && DeviceProfile::TryApply(text, read, error, warnings)) {
            profile = read;
            for (const auto& warning : warnings)
                Debug::LogWarning("Device: " + options.profileFile + ": " + warning + ", default kept");
        } else {
            Debug::LogError("Device: bad profile " + options.profileFile + " (" + error + "), using the defaults");
            if (reason) *reason = error;
            ok = false;
        }
    }

    std::error_code ec;
    if (profile.dataPath.empty()) {
        fs::path assets = options.assetsDir.empty() ? fs::current_path(ec) / "Assets" : fs::path(options.assetsDir);
        profile.dataPath = fs::absolute(assets, ec).lexically_normal().string();
    }
    if (profile.streamingAssetsPath.empty())
        profile.streamingAssetsPath = (fs::path(profile.dataPath) / "StreamingAssets").string();

    fs::path base = options.dataDir.empty() ? fs::path(UserDataFolder()) : fs::absolute(options.dataDir, ec);
    profile.persistentDataPath = (base / "persistent").lexically_normal().string();
    profile.temporaryCachePath = (base / "cache").lexically_normal().string();
    MakeFolder(profile.persistentDataPath);
    MakeFolder(profile.temporaryCachePath);

    SetProfile(profile);
    return ok;
}

const DeviceProfile& Device::Profile() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    if (!s.launched) {
        s.profile = DeviceProfile::Defaults();
        s.launched = true;
    }
    return s.profile;
}

void Device::SetProfile(const DeviceProfile& profile) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.profile = profile;
    s.launched = true;
}

}  // namespace Vantor
