#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Runtime/Engine/App/App.h"

namespace Quorvik::Engine {

// File paths of the application.
class App::AppPath {
public:
    AppPath() = default;
    // The device's folders.
    explicit AppPath(const std::string& uid);
    // Only the persistent folder, given directly (tests, tools).
    AppPath(const std::string& uid, const std::string& absolutePersistent);

    const std::string& AbsoluteLogVantor() const { return absoluteLogVantor; }
    const std::string& AbsoluteData() const { return absoluteData; }
    const std::string& AbsolutePersistent() const { return absolutePersistent; }
    const std::string& AbsoluteCache() const { return absoluteCache; }
    const std::string& AbsoluteStreaming() const { return absoluteStreaming; }
    const std::string& AbsoluteStreamingRequest() const { return absoluteStreamingRequest; }
    const std::string& AbsoluteLogQuor() const { return absoluteLogQuor; }
    // The project folders, for editor tools: the root is the data folder without "Assets".
    const std::string& AbsoluteProject() const { return absoluteProject; }
    const std::string& AbsoluteAssets() const { return absoluteAssets; }
    const std::string& AbsolutePackages() const { return absolutePackages; }
    const std::string& AbsoluteProjectSettings() const { return absoluteProjectSettings; }
    const std::string& AbsolutePlugins() const { return absolutePlugins; }
    const std::string& AbsolutePluginsAndroid() const { return absolutePluginsAndroid; }
    const std::string& AbsolutePluginsIOS() const { return absolutePluginsIOS; }
    static constexpr const char* RelativeAssets = "Assets";
    static constexpr const char* RelativePackages = "Packages";
    static constexpr const char* RelativeProjectSettings = "ProjectSettings";
    static constexpr const char* RelativeAssetsResources = "Assets/Resources";
    static constexpr const char* RelativeAssetsStreamingAssets = "Assets/StreamingAssets";
    static constexpr const char* RelativeAssetsPrefabs = "Assets/Prefabs";
    static constexpr const char* RelativeAssetsPlugins = "Assets/Plugins";
    static constexpr const char* RelativeAndroid = "Android";
    static constexpr const char* RelativeIOS = "iOS";

    bool HasLog(std::string& log) const;
    bool HasGpu(std::pair<std::string, std::string>& gpu) const;
    std::string RequestPathForStream(std::string_view path) const;
    // The cache file of a downloaded address: the persistent folder, a stable hash of the whole
    // address, and the extension of the address's path. False for a blank or invalid address.
    bool DataPathForRemote(std::string_view url, std::string& path) const;

    static std::string InstanceRelativeFolderFile(std::string_view name, std::string_view relativeFolder,
                                                  std::string_view fileExtension);
    static std::string InstanceRelativeFolderFileAsset(std::string_view name, std::string_view relativeFolder);
    static std::string InstanceRelativeFolderAssetsResourcesFileAsset(std::string_view name);

    // The 32-bit FNV-1a hash of the text as a signed decimal; the same in every run.
    static std::string StableHash(std::string_view text);

private:
    void Files(const std::string& uid);

    std::string absoluteLogVantor;
    std::string absoluteData;
    std::string absolutePersistent;
    std::string absoluteCache;
    std::string absoluteStreaming;
    std::string absoluteStreamingRequest;
    std::string absoluteLogQuor;
    std::string absoluteGpuSnap;
    std::string absoluteGpuZip;
    std::string absoluteProject;
    std::string absoluteAssets;
    std::string absolutePackages;
    std::string absoluteProjectSettings;
    std::string absolutePlugins;
    std::string absolutePluginsAndroid;
    std::string absolutePluginsIOS;
};

}  // namespace Quorvik::Engine
