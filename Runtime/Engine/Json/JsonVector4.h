#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"
#include "Vantor/Math/Vector4.h"

namespace Quorvik::Engine {

// Vector4 fields: stored as a text holding {"x", "y", "z", "w"} (single-precision numbers); absent keys read as 0.
class JsonVector4 : public JsonConverter<JsonVector4, Vantor::Vector4> {
public:
    static bool Read(const JsonValue& raw, Vantor::Vector4& value, std::string& error);
    static JsonValue Write(const Vantor::Vector4& value);

    static std::string ToObject(const Vantor::Vector4& value);
    // Zero components when the text does not read.
    static Vantor::Vector4 ToValue(std::string_view text);
};

}  // namespace Quorvik::Engine
