/*
 * Registers two asset types and reads the bundle kind from JSON. The bundle's loader reads the
 * base part and then config, and gives a null asset when either fails. The editor kind ignores its
 * data and yields a default object.
 */
#include "Assets/Packages/Ondrel/OndrelBundle.h"

#include <memory>

#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;
using Json = nlohmann::ordered_json;

bool OndrelBundle::Register() {
    BundleAsset::Register();
    Vantor::Type::Register<OndrelBundle>("OndrelBundle", TypeName, Vantor::Type::Of<BundleAsset>());
    // A type name already registered counts as success, so Register can be called again without
    // replacing the loader.
    if (Vantor::AssetRegistry::Has(TypeName)) return true;
    return Vantor::AssetRegistry::Register(TypeName, [](const Json& data, std::string& error) -> std::shared_ptr<Vantor::Asset> {
        auto bundle = std::make_shared<OndrelBundle>();
        if (!Read(data, *bundle, error)) return nullptr;
        return bundle;
    });
}

bool OndrelBundle::Read(const Json& data, OndrelBundle& bundle, std::string& error) {
    if (!BundleAsset::Read(data, bundle, error)) return false;
    auto it = data.find("config");
    // Absent and null config both succeed and leave bundle.config untouched; other values that are
    // not objects, such as a number, are refused.
    if (it == data.end() || it->is_null()) return true;
    // Decoded into a local and moved over only on success, so a failed decode cannot leave a
    // half-filled config in the bundle.
    OndrelManager::ConfigJson config;
    if (!it->is_object() || !JsonUtils::VantorObjectDecode(it->dump(), config)) {
        error = "config does not read";
        return false;
    }
    bundle.config = std::move(config);
    return true;
}

bool OndrelEditor::Register() {
    Vantor::Type::Register<OndrelEditor>("OndrelEditor", TypeName);
    if (Vantor::AssetRegistry::Has(TypeName)) return true;
    return Vantor::AssetRegistry::Register(
        TypeName, [](const Json&, std::string&) -> std::shared_ptr<Vantor::Asset> { return std::make_shared<OndrelEditor>(); });
}

}  // namespace Quorvik::Third
