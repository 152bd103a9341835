#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Engine/Json/JsonValue.h"

namespace Quorvik::Engine {

// The general conversion of a raw document value to a scalar that the value converters share.
// Each returns false with the reason in `error` where the value cannot convert.
class JsonConvert {
public:
    static bool ToBoolean(const JsonValue& raw, bool& value, std::string& error);
    static bool ToInt32(const JsonValue& raw, int32_t& value, std::string& error);
    static bool ToInt64(const JsonValue& raw, int64_t& value, std::string& error);
    static bool ToSingle(const JsonValue& raw, float& value, std::string& error);
    static bool ToDouble(const JsonValue& raw, double& value, std::string& error);
    // A string or null (the empty text); anything else is an error.
    static bool ToText(const JsonValue& raw, std::string& value, std::string& error);
    // Like ToText, telling a null apart.
    static bool ToNullableText(const JsonValue& raw, std::string& value, bool& isNull, std::string& error);
};

}  // namespace Quorvik::Engine
