#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/Json/JsonValue.h"

namespace Quorvik::Engine {

// An ordered list of values (a JSON array).
class JsonArray : public std::vector<JsonValue> {
public:
    using std::vector<JsonValue>::vector;

    static std::shared_ptr<JsonArray> New() { return std::make_shared<JsonArray>(); }
};

}  // namespace Quorvik::Engine
