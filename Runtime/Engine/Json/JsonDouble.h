#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"

namespace Quorvik::Engine {

// double fields: stored as a JSON number in the double-precision round-trip form; read by the general numeric conversion.
class JsonDouble : public JsonConverter<JsonDouble, double> {
public:
    static bool Read(const JsonValue& raw, double& value, std::string& error);
    static JsonValue Write(double value) { return JsonValue(value); }
};

}  // namespace Quorvik::Engine
