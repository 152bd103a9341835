#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Engine/Json/DataJson.h"

namespace Quorvik::Engine {

class DataJsonInt {
public:
    static bool Set(JsonObject* json, std::string key, int32_t value) {
        return JsonExtension::JsonTrySetValue(json, std::move(key), value);
    }

    class Field : public DataJson::Field<int32_t> {
    public:
        explicit Field(std::string key, int32_t empty = 0) : DataJson::Field<int32_t>(std::move(key), empty) {}
        bool SetValue(JsonObject& json, const int32_t& value) override { return Set(&json, key, value); }
    };
};

}  // namespace Quorvik::Engine
