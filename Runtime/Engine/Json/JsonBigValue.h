#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"
#include "Runtime/Engine/Values/BigValue.h"

namespace Quorvik::Engine {

// Big numbers: stored as a text holding {"real","grade"}; a blank text reads as zero.
class JsonBigValue : public JsonConverter<JsonBigValue, BigValue> {
public:
    static bool Read(const JsonValue& raw, BigValue& value, std::string& error);
    static JsonValue Write(const BigValue& value) { return JsonValue(ToObject(value)); }

    static std::string ToObject(const BigValue& value) { return value.ToJson(); }
    static BigValue ToValue(std::string_view text);
    // Zero for an absent key or a value that does not read.
    static BigValue Get(const JsonObject* object, std::string_view key);
    static void Set(JsonObject& object, std::string key, const BigValue& value) { SetValue(object, std::move(key), value); }
};

}  // namespace Quorvik::Engine
