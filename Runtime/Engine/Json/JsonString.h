#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"

namespace Quorvik::Engine {

// Text fields: stored as a JSON string; read from a string, or null as the empty text. A plain
// text cannot hold null; a field that must keep a null text is a `std::optional<std::string>`
// and goes through `Nullable`.
class JsonString : public JsonConverter<JsonString, std::string> {
public:
    static bool Read(const JsonValue& raw, std::string& value, std::string& error);
    static JsonValue Write(const std::string& value) { return JsonValue(value); }

    // The empty text for an absent key or a value of another kind.
    static std::string Get(const JsonObject* object, std::string_view key);
    static void Set(JsonObject& object, std::string key, std::string value) { object.Set(std::move(key), JsonValue(std::move(value))); }

    // A text that may be null: null reads as no text and a null text is written as JSON null.
    class Nullable : public JsonConverter<Nullable, std::optional<std::string>> {
    public:
        static bool Read(const JsonValue& raw, std::optional<std::string>& value, std::string& error);
        static JsonValue Write(const std::optional<std::string>& value) { return value ? JsonValue(*value) : JsonValue(); }
    };
};

}  // namespace Quorvik::Engine
