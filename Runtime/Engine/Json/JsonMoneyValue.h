#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"
#include "Runtime/Engine/Values/MoneyValue.h"

namespace Quorvik::Engine {

// Money: stored as the text of MoneyValue::ToJson; a blank text reads as the value without
// currency, a text that does not read as a money record is an error.
class JsonMoneyValue : public JsonConverter<JsonMoneyValue, MoneyValue> {
public:
    static bool Read(const JsonValue& raw, MoneyValue& value, std::string& error);
    static JsonValue Write(const MoneyValue& value) { return JsonValue(ToObject(value)); }

    static std::string ToObject(const MoneyValue& value) { return value.ToJson(); }
    // The value without currency when the text does not read.
    static MoneyValue ToValue(std::string_view text);
};

}  // namespace Quorvik::Engine
