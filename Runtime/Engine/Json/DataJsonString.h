#pragma once

#include <string>

#include "Runtime/Engine/Json/DataJson.h"

namespace Quorvik::Engine {

class DataJsonString {
public:
    static bool Set(JsonObject* json, std::string key, std::string value) {
        return JsonExtension::JsonTrySetValue(json, std::move(key), std::move(value));
    }

    class Field : public DataJson::Field<std::string> {
    public:
        explicit Field(std::string key, std::string empty = "") : DataJson::Field<std::string>(std::move(key), std::move(empty)) {}
        bool SetValue(JsonObject& json, const std::string& value) override { return Set(&json, key, value); }
    };
};

}  // namespace Quorvik::Engine
