/*
 * Makes the bundle loadable by its type name and turns its JSON record into an object.
 * Registration hands the asset registry a loader, which reads the base part first and then the
 * optional config. The lookups scan the pairs Settings gives, and merging into a caller's map
 * stops at the first repeated key.
 */
#include "Assets/Packages/Firebase/Runtime/FirebaseBundle.h"

#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;

bool FirebaseBundle::Register() {
    BundleAsset::Register();
    Vantor::Type::Register<FirebaseBundle>("FirebaseBundle", TypeName, Vantor::Type::Of<BundleAsset>());
    if (Vantor::AssetRegistry::Has(TypeName)) return true;
    return Vantor::AssetRegistry::Register(TypeName, [](const nlohmann::ordered_json& data, std::string& error)
                                                         -> std::shared_ptr<Vantor::Asset> {
        auto bundle = std::make_shared<FirebaseBundle>();
        if (!Read(data, *bundle, error)) return nullptr;
        return bundle;
    });
}

bool FirebaseBundle::Read(const nlohmann::ordered_json& data, FirebaseBundle& bundle, std::string& error) {
    if (!BundleAsset::Read(data, bundle, error)) return false;
    // A missing config, or one that is not an object, is passed over and the bundle keeps the
    // config it has; only an object that fails to decode rejects the asset.
    if (auto it = data.find("config"); it != data.end() && it->is_object() &&
                                       !JsonUtils::VantorObjectDecode(it->dump(), bundle.config)) {
        error = "config does not read";
        return false;
    }
    return true;
}

bool FirebaseBundle::TrySettings(const std::string& key, std::optional<std::string>& json) const {
    json.reset();
    for (const auto& [name, text] : Settings()) {
        if (name == key) {
            json = text;
            return true;
        }
    }
    return false;
}

bool FirebaseBundle::ContainsSettings(const std::string& key) const {
    std::optional<std::string> json;
    return TrySettings(key, json);
}

bool FirebaseBundle::ProcessSettings(const std::map<std::string, std::string>& settings,
                                     std::map<std::string, std::string>& jsons, std::string& error) const {
    error.clear();
    for (const auto& [key, json] : settings) {
        // emplace never overwrites, so the earlier text stays. Pairs added before the clash stay
        // too: with settings a and b and jsons already holding b, a is added and then the call
        // fails.
        if (!jsons.emplace(key, json).second) {
            error = "An item with the same key has already been added. Key: " + key;
            return false;
        }
    }
    return true;
}

}  // namespace Quorvik::Third
