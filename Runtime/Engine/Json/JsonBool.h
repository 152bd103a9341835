#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"

namespace Quorvik::Engine {

// bool fields: stored as a JSON boolean; read by the general numeric conversion.
class JsonBool : public JsonConverter<JsonBool, bool> {
public:
    static bool Read(const JsonValue& raw, bool& value, std::string& error);
    static JsonValue Write(bool value) { return JsonValue(value); }

    // The conversion also for an absent key; false when the value does not convert.
    static bool Get(const JsonObject* object, std::string_view key);
    static void Set(JsonObject& object, std::string key, bool value) { SetValue(object, std::move(key), value); }
};

}  // namespace Quorvik::Engine
