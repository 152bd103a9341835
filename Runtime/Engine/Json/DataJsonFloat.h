#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/Json/DataJson.h"

namespace Quorvik::Engine {

class DataJsonFloat {
public:
    // Appends every value, as a double, to the list under the key (no clearing first).
    class Array : public DataJson::Array<float> {
    public:
        explicit Array(std::string key, std::vector<float> empty = {}) : DataJson::Array<float>(std::move(key), std::move(empty)) {}
        bool SetValue(JsonObject&, const std::vector<float>& values) override {
            std::shared_ptr<JsonArray> list;
            if (!TryArray(list)) return false;
            for (float value : values) list->push_back(static_cast<double>(value));
            return true;
        }
    };
};

}  // namespace Quorvik::Engine
