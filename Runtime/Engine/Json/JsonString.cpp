/*
 * Turns stored JSON values into texts: both Read methods hand the conversion and its error to
 * JsonConvert, while Get accepts nothing but a value already held as a string.
 */
#include "Runtime/Engine/Json/JsonString.h"

#include "Runtime/Engine/Json/JsonConvert.h"

namespace Quorvik::Engine {

bool JsonString::Read(const JsonValue& raw, std::string& value, std::string& error) {
    return JsonConvert::ToText(raw, value, error);
}

std::string JsonString::Get(const JsonObject* object, std::string_view key) {
    const JsonValue* raw = object ? object->Find(key) : nullptr;
    const std::string* text = raw ? raw->AsString() : nullptr;
    return text ? *text : std::string();
}

bool JsonString::Nullable::Read(const JsonValue& raw, std::optional<std::string>& value, std::string& error) {
    std::string text;
    bool isNull = false;
    // A failure leaves the caller's value untouched. The flag, not the text, marks null.
    if (!JsonConvert::ToNullableText(raw, text, isNull, error)) return false;
    value = isNull ? std::nullopt : std::optional<std::string>(std::move(text));
    return true;
}

}  // namespace Quorvik::Engine
