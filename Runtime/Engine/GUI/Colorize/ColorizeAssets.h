#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Vantor/Math/Color.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

// The colourise presets as authored assets: each kind registers its "$type" name with the asset
// registry and reads its `states` list, one entry object per state. A colour is an object of
// 8-bit channels ("r", "g", "b", "a", 0 to 255; an absent alpha is opaque); a material and a
// sprite are named; a text element kind is its name or its number.
class ColorizeAssets {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* Namespace = "Quorvik.Engine.";

    // Registers every kind not registered yet; true when all are.
    static bool Register();
    // An 8-bit colour object as channels of byte / 255; false with a reason when it is not one.
    static bool ReadColor(const Json& value, Vantor::Color& color, std::string& error);
    // The entry's state name; false with a reason when it has none.
    static bool ReadState(const Json& entry, std::string& state, std::string& error);

    // Registers the preset type T under `typeName` (when it is not yet): its `states` list, each
    // entry object read by its state name and then by `read(entry, data, error)`.
    template <class T, class Read>
    static bool RegisterPreset(const std::string& typeName, Read read) {
        if (Vantor::AssetRegistry::Has(typeName)) return true;
        Vantor::AssetFieldTable<T> table;
        table.Custom("states", [read](const Json& value, T& target, std::string& error) {
            if (!value.is_array()) {
                error = "not a list";
                return false;
            }
            decltype(target.states) states;
            for (const Json& entry : value) {
                typename decltype(target.states)::value_type data;
                if (!entry.is_object()) {
                    error = "an entry is not an object";
                    return false;
                }
                if (!ReadState(entry, data.colorizeState, error) || !read(entry, data, error)) return false;
                states.push_back(std::move(data));
            }
            target.states = std::move(states);
            return true;
        });
        return Vantor::AssetRegistry::Register<T>(typeName, std::move(table));
    }
};

}  // namespace Quorvik::Engine
