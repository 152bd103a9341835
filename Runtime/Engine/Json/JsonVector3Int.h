#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"
#include "Vantor/Math/Vector3Int.h"

namespace Quorvik::Engine {

// Vector3Int fields: stored as a text holding {"x", "y", "z"} (integers); absent keys read as 0.
class JsonVector3Int : public JsonConverter<JsonVector3Int, Vantor::Vector3Int> {
public:
    static bool Read(const JsonValue& raw, Vantor::Vector3Int& value, std::string& error);
    static JsonValue Write(const Vantor::Vector3Int& value);

    static std::string ToObject(const Vantor::Vector3Int& value);
    // Zero components when the text does not read.
    static Vantor::Vector3Int ToValue(std::string_view text);
};

}  // namespace Quorvik::Engine
