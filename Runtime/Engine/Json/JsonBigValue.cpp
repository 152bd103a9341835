#include "Runtime/Engine/Json/JsonBigValue.h"

#include "Runtime/Engine/Json/JsonConvert.h"

namespace Quorvik::Engine {

BigValue JsonBigValue::ToValue(std::string_view text) {
    BigValue value;
    BigValue::TryJson(text, value);
    return value;
}

bool JsonBigValue::Read(const JsonValue& raw, BigValue& value, std::string& error) {
    std::string text;
    if (!JsonConvert::ToText(raw, text, error)) return false;
    value = ToValue(text);
    return true;
}

BigValue JsonBigValue::Get(const JsonObject* object, std::string_view key) {
    const JsonValue* raw = object ? object->Find(key) : nullptr;
    BigValue value;
    std::string error;
    if (!raw || !Read(*raw, value, error)) return BigValue::Zero;
    return value;
}

}  // namespace Quorvik::Engine
