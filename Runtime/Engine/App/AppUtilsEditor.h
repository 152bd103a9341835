#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/App/AppUtils.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

// Project-wide asset searches and the editor's asset store. This build runs outside the
// editor, so every store operation is empty and every search finds nothing.
class AppUtils::Editor {
public:
    enum class Location : int32_t {
        None = 0,
        RootPackages = 1,
        RootAssets = 2,
        FolderTemplates = 4,
        FolderResources = 8,
        FolderStreams = 16,
    };

    class AssetDatabase {
    public:
        // A new asset that is stored nowhere.
        template <typename T, typename... Parts>
        static std::shared_ptr<T> CreateAsset(const Parts&... parts) {
            auto asset = std::make_shared<T>();
            CreateAsset("asset", asset.get(), {std::string(parts)...});
            return asset;
        }
        static void CreateAsset(const std::string&, const void*, const std::vector<std::string>&) {}
        static std::string GetAssetPath(const void*) { return {}; }
        template <typename T>
        static std::shared_ptr<T> LoadAssetAtPath(const std::string&) {
            return nullptr;
        }
        static std::string GUIDToAssetPath(const std::string&) { return {}; }
        static std::vector<std::string> FindAssets(const std::string&, const std::vector<std::string>&) { return {}; }
    };

    template <typename T>
    static std::vector<std::shared_ptr<T>> AllScriptable(Location) {
        return {};
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> ProjectAllAny(const std::string&, Location) {
        return {};
    }
};

template <>
struct EnumNames<AppUtils::Editor::Location> {
    static constexpr bool Flags = true;
    static constexpr EnumMember<AppUtils::Editor::Location> Members[] = {
        {AppUtils::Editor::Location::None, "None"},
        {AppUtils::Editor::Location::RootPackages, "RootPackages"},
        {AppUtils::Editor::Location::RootAssets, "RootAssets"},
        {AppUtils::Editor::Location::FolderTemplates, "FolderTemplates"},
        {AppUtils::Editor::Location::FolderResources, "FolderResources"},
        {AppUtils::Editor::Location::FolderStreams, "FolderStreams"},
    };
};

}  // namespace Quorvik::Engine
