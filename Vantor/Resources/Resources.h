#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Vantor/Resources/Asset.h"
#include "Vantor/Resources/ResourceRequest.h"

namespace Vantor {

// Assets loaded by path without extension from the resources folder: "Settings/Foo" reads
// Settings/Foo.json (built as the type its "$type" names, else a TextAsset) or Foo.txt,
// Foo.csv, Foo.tsv (TextAsset). Loaded assets are cached per path until unloaded.
// Paths that are absolute, hold ".." or leave the folder are refused with a log line.
class Resources {
public:
    static constexpr const char* TypeKey = "$type";
    static constexpr size_t MaxFileBytes = 16u << 20;

    // The folder; by default the data folder's "Resources".
    static void SetRoot(const std::string& folder);
    static std::string Root();

    // Null when there is no such asset; a bad file or path is logged.
    static std::shared_ptr<Asset> Load(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    template <class T>
    static bool TryLoad(const std::string& path, std::shared_ptr<T>& result) {
        result = Load<T>(path);
        return result != nullptr;
    }
    // Starts a load finished at the next main-thread drain; a path registered as a template
    // (Templates) loads that template object.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);

    // The resource paths of every asset file under `folder` ("" for all), sorted.
    static std::vector<std::string> Paths(const std::string& folder = "");

    static bool IsLoaded(const std::string& path);
    static void Unload(const std::string& path);
    static void UnloadAll();
};

}  // namespace Vantor
