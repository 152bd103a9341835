#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// Vector3 fields: stored as a text holding {"x", "y", "z"} (single-precision numbers); absent keys read as 0.
class JsonVector3 : public JsonConverter<JsonVector3, Vantor::Vector3> {
public:
    static bool Read(const JsonValue& raw, Vantor::Vector3& value, std::string& error);
    static JsonValue Write(const Vantor::Vector3& value);

    static std::string ToObject(const Vantor::Vector3& value);
    // Zero components when the text does not read.
    static Vantor::Vector3 ToValue(std::string_view text);
};

}  // namespace Quorvik::Engine
