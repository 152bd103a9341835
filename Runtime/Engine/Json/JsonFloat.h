#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"

namespace Quorvik::Engine {

// float fields: stored as a JSON number in the single-precision round-trip form; read by the general numeric conversion.
class JsonFloat : public JsonConverter<JsonFloat, float> {
public:
    static bool Read(const JsonValue& raw, float& value, std::string& error);
    static JsonValue Write(float value) { return JsonValue(value); }

    // The conversion also for an absent key; 0.0f when the value does not convert.
    static float Get(const JsonObject* object, std::string_view key);
    static void Set(JsonObject& object, std::string key, float value) { SetValue(object, std::move(key), value); }
};

}  // namespace Quorvik::Engine
