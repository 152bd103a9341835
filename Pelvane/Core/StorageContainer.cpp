/*
 * Maps keys to JSON files in one folder and writes or removes them. Every path is built by
 * FilePathForKey, which checks the key first; an empty path means refused, and callers must stop
 * there.
 */
#include "Pelvane/Core/StorageContainer.h"

#include <filesystem>

#include "Vantor/Device/Device.h"

namespace Pelvane {
namespace fs = std::filesystem;

StorageContainer::StorageContainer(const std::string& folderName)
    : savePath((fs::path(Vantor::Device::persistentDataPath()) / folderName).string()) {}

bool StorageContainer::KeyAllowed(const std::string& key) {
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string::npos ||
        key.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // The bound includes key.size() so that a trailing slash yields an empty last part: "a/b"
    // passes, while "a/", "a//b" and "a/../b" are refused.
    while (start <= key.size()) {
        size_t end = key.find('/', start);
        if (end == std::string::npos) end = key.size();
        const std::string part = key.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string StorageContainer::FilePathForKey(const std::string& key) const {
    if (!KeyAllowed(key)) {
        if (auto* sink = Logging::Logs::Error()) sink->Log("[PVSSDK][Storage] Refused key \"" + key + "\"");
        return "";
    }
    return (fs::path(savePath) / (key + ".json")).string();
}

bool StorageContainer::Write(const std::string& key, const JSON::Json& value) const {
    const std::string path = FilePathForKey(key);
    if (path.empty()) return false;
    std::string error;
    if (JSON::SerializeToFile(path, value, error)) return true;
    if (auto* sink = Logging::Logs::Error()) sink->Log("[PVSSDK][Storage] Failed to save \"" + key + "\": " + error);
    return false;
}

void StorageContainer::Delete(const std::string& key) const {
    const std::string path = FilePathForKey(key);
    if (path.empty()) return;
    // With an error code, remove reports failure without throwing; a missing file is not an error.
    std::error_code code;
    fs::remove(path, code);
}

void StorageContainer::DeleteAll() const {
    std::error_code code;
    // Removes the folder itself along with its subfolders and files.
    fs::remove_all(savePath, code);
}

}  // namespace Pelvane
