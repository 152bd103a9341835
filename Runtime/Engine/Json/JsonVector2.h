#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"
#include "Vantor/Math/Vector2.h"

namespace Quorvik::Engine {

// Vector2 fields: stored as a text holding {"x", "y"} (single-precision numbers); absent keys read as 0.
class JsonVector2 : public JsonConverter<JsonVector2, Vantor::Vector2> {
public:
    static bool Read(const JsonValue& raw, Vantor::Vector2& value, std::string& error);
    static JsonValue Write(const Vantor::Vector2& value);

    static std::string ToObject(const Vantor::Vector2& value);
    // Zero components when the text does not read.
    static Vantor::Vector2 ToValue(std::string_view text);
};

}  // namespace Quorvik::Engine
