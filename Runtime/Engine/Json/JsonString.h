#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"

namespace Quorvik::Engine {

// Text fields: stored as a JSON string; read from a string, or null as the empty text.
class JsonString : public JsonConverter<JsonString, std::string> {
public:
    static bool Read(const JsonValue& raw, std::string& value, std::string& error);
    static JsonValue Write(const std::string& value) { return JsonValue(value); }

    // The empty text for an absent key or a value of another kind.
    static std::string Get(const JsonObject* object, std::string_view key);
    static void Set(JsonObject& object, std::string key, std::string value) { object.Set(std::move(key), JsonValue(std::move(value))); }
};

}  // namespace Quorvik::Engine
