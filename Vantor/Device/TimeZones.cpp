#include "Vantor/Device/TimeZones.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace Vantor {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MaxRules = 1 << 20;  // a compiled zone is a few kilobytes

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::string& Folder() {
    static std::string folder;
    return folder;
}

std::string CurrentFolder() {
    std::lock_guard lock(Lock());
    return Folder().empty() ? "/usr/share/zoneinfo" : Folder();
}

// A zone id names a file inside the folder: no absolute path, no way up.
bool SafeId(std::string_view zone) {
    if (zone.empty() || zone.size() > 64 || zone.front() == '/' || zone.find("..") != std::string_view::npos) return false;
    for (const char c : zone) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                        c == '_' || c == '-' || c == '+';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> Rules(const fs::path& folder, const std::string& zone) {
    if (!SafeId(zone)) return std::nullopt;
    const fs::path file = folder / zone;
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > MaxRules) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The zone names of a table, in the file's order (the third column; comments skipped).
std::vector<std::string> Listed(const fs::path& table) {
    std::vector<std::string> zones;
    std::ifstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream columns(line);
        std::string country, position, zone;
        if (columns >> country >> position >> zone) zones.push_back(zone);
    }
    return zones;
}

}  // namespace

std::string TimeZones::SameRules(const std::string& zone) {
    const fs::path folder = CurrentFolder();
    const auto local = Rules(folder, zone);
    if (!local) return zone;
    // Rules of another size cannot be the same: most listed zones are told apart by a stat.
    for (const char* table : {"zone1970.tab", "zone.tab"}) {
        for (const std::string& listed : Listed(folder / table)) {
            std::error_code error;
            if (!SafeId(listed) || fs::file_size(folder / listed, error) != local->size() || error) continue;
            if (Rules(folder, listed) == local) return listed;
        }
    }
    return zone;
}

void TimeZones::SetFolder(std::string folder) {
    std::lock_guard lock(Lock());
    Folder() = std::move(folder);
}

}  // namespace Vantor
