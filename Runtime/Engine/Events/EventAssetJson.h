/*
 * Reads event property types and backend masks from JSON for the event assets. Both readers return
 * false with a short message in error when the input does not fit, and leave their output argument
 * unchanged in that case.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Runtime/Engine/Events/EventMask.h"
#include "Runtime/Engine/Events/EventProperty.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine::EventAssetJson {

using Json = nlohmann::ordered_json;

// A property type as its number or member name.
inline bool ReadType(const Json& value, EventProperty::Type& type, std::string& error) {
    // Integers 0 to 3 are cast directly. Others, such as 4, fall through to the error, as does a
    // fractional number.
    if (value.is_number_integer()) {
        int64_t number = value.get<int64_t>();
        if (number >= 0 && number <= 3) {
            type = static_cast<EventProperty::Type>(number);
            return true;
        }
    } else if (value.is_string()) {
        for (const auto& member : EnumNames<EventProperty::Type>::Members) {
            // Names must match exactly, including case.
            if (member.name == value.get<std::string>()) {
                type = member.value;
                return true;
            }
        }
    }
    error = "not a property type";
    return false;
}

// {"mute": bool, "includes": [{"system": text}], "excludes": [...]}; null for none.
inline bool ReadMask(const Json& value, std::shared_ptr<EventMask>& mask, std::string& error) {
    // Null counts as success and leaves the caller's mask as it was.
    if (value.is_null()) return true;
    if (!value.is_object()) {
        error = "a mask is an object";
        return false;
    }
    // Filled separately and handed over only at the end, so a bad entry late in a list cannot
    // leave a half-read mask behind.
    auto result = std::make_shared<EventMask>();
    if (auto mute = value.find("mute"); mute != value.end()) {
        if (!mute->is_boolean()) {
            error = "mute is not a boolean";
            return false;
        }
        result->mute = mute->get<bool>();
    }
    // Both lists share one reader and either may be absent: {"mute": true} gives a muted mask with
    // two empty lists.
    for (auto [key, list] : {std::pair{"includes", &result->includes}, std::pair{"excludes", &result->excludes}}) {
        auto found = value.find(key);
        if (found == value.end()) continue;
        if (!found->is_array()) {
            error = std::string(key) + " is not a list";
            return false;
        }
        for (const Json& item : *found) {
            // Only an object is searched by key, so the type is checked before find.
            auto system = item.is_object() ? item.find("system") : item.end();
            if (!item.is_object() || system == item.end() || !system->is_string()) {
                error = "a backend is an object with a system text";
                return false;
            }
            list->push_back({system->get<std::string>()});
        }
    }
    mask = std::move(result);
    return true;
}

}  // namespace Quorvik::Engine::EventAssetJson
