/*
 * Loads the defaults from a resource or a JSON text, and turns unreadable or non-object input into
 * an empty object.
 */
#include "Pelvane/RemoteConfig/IDefaultValuesProvider.h"

namespace Pelvane::RemoteConfig {
namespace {

// A top-level array such as [1,2] has no keys and becomes {}.
JSON::Json AsMap(JSON::Json value) { return value.is_object() ? std::move(value) : JSON::Json::object(); }

}  // namespace

JSON::Json ResourcesDefaultValuesProvider::LoadDefaultValues() {
    return AsMap(JSON::DeserializeFromResources<JSON::Json>(path, JSON::Json::object(), true));
}

JSON::Json StringDefaultValuesProvider::LoadDefaultValues() {
    JSON::Json value;
    std::string error;
    if (!JSON::Deserialize(json, value, error)) return JSON::Json::object();
    return AsMap(std::move(value));
}

}  // namespace Pelvane::RemoteConfig
