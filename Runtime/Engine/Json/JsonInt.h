#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"

namespace Quorvik::Engine {

// int32_t fields: stored as a JSON integer; read by the general numeric conversion.
class JsonInt : public JsonConverter<JsonInt, int32_t> {
public:
    static bool Read(const JsonValue& raw, int32_t& value, std::string& error);
    static JsonValue Write(int32_t value) { return JsonValue(value); }

    // The conversion also for an absent key; 0 when the value does not convert.
    static int32_t Get(const JsonObject* object, std::string_view key);
    static void Set(JsonObject& object, std::string key, int32_t value) { SetValue(object, std::move(key), value); }
};

}  // namespace Quorvik::Engine
