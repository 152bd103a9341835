#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"
#include "Vantor/Math/Vector2Int.h"

namespace Quorvik::Engine {

// Vector2Int fields: stored as a text holding {"x", "y"} (integers); absent keys read as 0.
class JsonVector2Int : public JsonConverter<JsonVector2Int, Vantor::Vector2Int> {
public:
    static bool Read(const JsonValue& raw, Vantor::Vector2Int& value, std::string& error);
    static JsonValue Write(const Vantor::Vector2Int& value);

    static std::string ToObject(const Vantor::Vector2Int& value);
    // Zero components when the text does not read.
    static Vantor::Vector2Int ToValue(std::string_view text);
};

}  // namespace Quorvik::Engine
