#pragma once

#include <string>

#include "Pelvane/Core/JSON.h"

namespace Pelvane {

// One folder of JSON files under the persistent data folder, a file per key. A key may name
// a subfolder ("a/b"), but never a place outside the folder: such keys are refused.
class StorageContainer {
public:
    explicit StorageContainer(const std::string& folderName);
    virtual ~StorageContainer() = default;

    const std::string& SavePath() const { return savePath; }
    void SetSavePath(std::string path) { savePath = std::move(path); }

    // Empty for a refused key (logged).
    std::string FilePathForKey(const std::string& key) const;
    static bool KeyAllowed(const std::string& key);

    template <class T>
    T Load(const std::string& key, const T& defaultValue) const {
        const std::string path = FilePathForKey(key);
        if (path.empty()) return defaultValue;
        return JSON::DeserializeFromFile<T>(path, defaultValue);
    }
    template <class T>
    bool Save(const std::string& key, const T& value) const {
        return Write(key, JSON::Json(value));
    }
    void Delete(const std::string& key) const;
    void DeleteAll() const;

protected:
    bool Write(const std::string& key, const JSON::Json& value) const;

private:
    std::string savePath;
};

}  // namespace Pelvane
