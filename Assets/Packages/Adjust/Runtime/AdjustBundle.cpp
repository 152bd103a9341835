/*
 * Registers the bundle type with its JSON reader and turns the bundle's config into a raw
 * "adjust_config" entry. Read runs the base reader first, then decodes the config, clears a
 * malformed token and encodes the result, so the raw entry matches the config field.
 */
#include "Assets/Packages/Adjust/Runtime/AdjustBundle.h"

#include <algorithm>
#include <memory>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;
using Json = nlohmann::ordered_json;

bool AdjustBundle::Register() {
    BundleAsset::Register();
    Vantor::Type::Register<AdjustBundle>("AdjustBundle", TypeName, Vantor::Type::Of<BundleAsset>());
    // A repeated call finds the reader already registered and reports success.
    if (Vantor::AssetRegistry::Has(TypeName)) return true;
    return Vantor::AssetRegistry::Register(TypeName, [](const Json& data, std::string& error) -> std::shared_ptr<Vantor::Asset> {
        auto bundle = std::make_shared<AdjustBundle>();
        if (!Read(data, *bundle, error)) return nullptr;
        return bundle;
    });
}

bool AdjustBundle::Read(const Json& data, AdjustBundle& bundle, std::string& error) {
    if (!BundleAsset::Read(data, bundle, error)) return false;
    // A missing or null config keeps the defaults; any other value that is not an object, such as
    // a list, fails the load.
    if (auto it = data.find("config"); it != data.end() && !it->is_null()) {
        AdjustSetting::ConfigJson config;
        if (!it->is_object() || !JsonUtils::VantorObjectDecode(it->dump(), config)) {
            error = "config does not read";
            return false;
        }
        bundle.config = std::move(config);
    }
    if (!bundle.config.appToken.empty() && !AdjustSetting::ValidToken(bundle.config.appToken, 12)) {
        bundle.config.appToken.clear();
        bundle.skipped.push_back("Skip appToken of <" + std::string(ConfigKey) + ">: is not a token");
        if (auto* log = Dev::Log()) log->Warning("AdjustBundle", bundle.skipped.back());
    }
    // The record is the bundle's one "adjust_config": it replaces a raw entry of that key.
    std::string json;
    // Encoded after the token check, so a rejected token does not reach the raw entry. Old entries
    // are erased before the insert, leaving exactly one under this key.
    JsonUtils::VantorObjectEncode(bundle.config, json);
    std::erase_if(bundle.jsons, [](const RawJson& entry) { return entry.key == ConfigKey; });
    bundle.jsons.insert(bundle.jsons.begin(), RawJson{ConfigKey, json});
    return true;
}

}  // namespace Quorvik::Third
