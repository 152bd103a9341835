#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Vantor/Resources/Asset.h"
#include "Vantor/Resources/AssetFieldTable.h"

namespace Vantor {

// From a type name (the "$type" of an asset file) to the factory that builds the asset.
// Thread-safe; the engine layer registers its asset classes at start-up.
class AssetRegistry {
public:
    using Json = nlohmann::ordered_json;
    // Builds the asset from its parsed file, or gives null and a reason.
    using Factory = std::function<std::shared_ptr<Asset>(const Json& data, std::string& error)>;

    // False (and nothing changes) for an empty name, an empty factory or a name taken.
    static bool Register(const std::string& typeName, Factory factory);
    static bool Unregister(const std::string& typeName);
    static bool Has(const std::string& typeName);
    static std::shared_ptr<Asset> Create(const std::string& typeName, const Json& data, std::string& error);

    // A default-constructed T filled through its field table.
    template <class T>
    static bool Register(const std::string& typeName, AssetFieldTable<T> table) {
        return Register(typeName, [table = std::move(table)](const Json& data, std::string& error) -> std::shared_ptr<Asset> {
            auto asset = std::make_shared<T>();
            if (!table.Read(data, *asset, error)) return nullptr;
            return asset;
        });
    }
};

}  // namespace Vantor
