/*
 * Works out the application's file paths from the device folders and a user id, and names cache
 * files for downloaded addresses. The constructors fill the folder fields first and then call
 * Files, which derives the log and GPU file paths from the persistent folder. The Has methods and
 * the path builders only read those fields, while the static helpers work on their arguments
 * alone.
 */
#include "Runtime/Engine/App/AppPath.h"

#include <cstdint>
#include <filesystem>

#include "Runtime/Engine/Helpers/Uri.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "Vantor/Device/Device.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;

bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

// A text shorter than the prefix is simply unequal, since substr stops at the end of the text.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string WithExtension(const fs::path& base, const char* extension) {
    fs::path file = base;
    file.replace_extension(extension);
    return file.string();
}

// The extension of the last segment of a path, with its dot; empty when it has none.
std::string_view PathExtension(std::string_view path) {
    // Only the last segment counts, so the dot in "v1.2/file" gives no extension. "a/b.tar.gz"
    // gives ".gz", and a name ending in a dot gives nothing.
    const size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
    return name.substr(dot);
}

}  // namespace

App::AppPath::AppPath(const std::string& uid) {
    const auto& device = Vantor::Device::Profile();
    absoluteData = device.dataPath;
    absolutePersistent = device.persistentDataPath;
    absoluteCache = device.temporaryCachePath;
    absoluteStreaming = device.streamingAssetsPath;
    if (!absolutePersistent.empty()) absoluteLogVantor = (fs::path(absolutePersistent) / "Player.log").string();
    absoluteStreamingRequest = StartsWith(absoluteStreaming, "jar") || StartsWith(absoluteStreaming, "http")
                                   ? absoluteStreaming
                                   : "file://" + absoluteStreaming;
    std::string project = absoluteData;
    for (size_t at = project.find("Assets"); at != std::string::npos; at = project.find("Assets")) project.erase(at, 6);
    absoluteProject = project;
    const fs::path root(project);
    absoluteAssets = (root / RelativeAssets).string();
    absolutePackages = (root / RelativePackages).string();
    absoluteProjectSettings = (root / RelativeProjectSettings).string();
    absolutePlugins = (root / RelativeAssetsPlugins).string();
    absolutePluginsAndroid = (fs::path(absolutePlugins) / RelativeAndroid).string();
    absolutePluginsIOS = (fs::path(absolutePlugins) / RelativeIOS).string();
    // Must come after absolutePersistent is set, because Files leaves its paths empty without that
    // folder.
    Files(uid);
}

App::AppPath::AppPath(const std::string& uid, const std::string& persistent) : absolutePersistent(persistent) {
    Files(uid);
}

void App::AppPath::Files(const std::string& uid) {
    // The id names a file inside the persistent folder: separators cannot lead it elsewhere.
    std::string name = uid;
    // An id such as "a/b" becomes "a_b".
    for (char& c : name) {
        if (c == '/' || c == '\\') c = '_';
    }
    // "." and ".." name folders, not files. On this return the three paths stay empty, which
    // HasLog and HasGpu report as false.
    if (absolutePersistent.empty() || name.empty() || name == "." || name == "..") return;
    // The extension replaces any dot suffix of the id, as a file-name change would.
    const fs::path base = fs::path(absolutePersistent) / name;
    absoluteLogQuor = WithExtension(base, "txt");
    absoluteGpuSnap = WithExtension(base, "gpu");
    absoluteGpuZip = WithExtension(base, "zip");
}

bool App::AppPath::HasLog(std::string& log) const {
    // The output is written even when the result is false, replacing what the caller had there.
    log = absoluteLogQuor;
    return !log.empty();
}

bool App::AppPath::HasGpu(std::pair<std::string, std::string>& gpu) const {
    gpu = {absoluteGpuSnap, absoluteGpuZip};
    // True only when both the snapshot and the zip path are known.
    return !gpu.first.empty() && !gpu.second.empty();
}

std::string App::AppPath::RequestPathForStream(std::string_view path) const {
    // With nothing to append, the base is returned without an added slash.
    if (path.empty()) return absoluteStreamingRequest;
    // A request address joins with "/" whatever the host's separator.
    std::string joined = absoluteStreamingRequest;
    if (!joined.empty() && joined.back() != '/') joined += '/';
    return joined + std::string(path);
}

bool App::AppPath::DataPathForRemote(std::string_view url, std::string& path) const {
    // Cleared first, so every false return leaves an empty path.
    path.clear();
    if (Blank(url)) return false;
    Uri uri;
    if (!Uri::TryParse(url, uri) || !uri.IsAbsoluteUri()) {
        if (ValueLog::HasSink()) ValueLog::Error("App", "Check logic, not an address <" + std::string(url) + ">");
        return false;
    }
    // The whole address names the file, so two hosts or queries never share one; the query
    // stays out of the extension.
    path = (fs::path(absolutePersistent) / StableHash(url)).string() + std::string(PathExtension(uri.Path()));
    return true;
}

std::string App::AppPath::StableHash(std::string_view text) {
    // Unsigned arithmetic wraps modulo 2^32, which the hash relies on. These names identify files
    // kept on disk, so a change to the steps or constants would stop earlier downloads from being
    // found.
    uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps values above 127 from being sign-extended, so the result
    // does not depend on the platform's char type.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    // The upper half of the range prints as negative: empty text leaves 2166136261, which becomes
    // "-2128831035".
    return std::to_string(static_cast<int32_t>(hash));
}

std::string App::AppPath::InstanceRelativeFolderFile(std::string_view name, std::string_view relativeFolder,
                                                     std::string_view fileExtension) {
    fs::path file = fs::path(std::string(relativeFolder)) / std::string(name);
    // Replaces an existing suffix or adds one, with or without a leading dot in fileExtension:
    // "Menu" in "Assets/Resources" with "asset" gives "Assets/Resources/Menu.asset".
    file.replace_extension(std::string(fileExtension));
    return file.string();
}

std::string App::AppPath::InstanceRelativeFolderFileAsset(std::string_view name, std::string_view relativeFolder) {
    return InstanceRelativeFolderFile(name, relativeFolder, "asset");
}

std::string App::AppPath::InstanceRelativeFolderAssetsResourcesFileAsset(std::string_view name) {
    return InstanceRelativeFolderFileAsset(name, RelativeAssetsResources);
}

}  // namespace Quorvik::Engine
