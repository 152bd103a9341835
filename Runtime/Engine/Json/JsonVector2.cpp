#include "Runtime/Engine/Json/JsonVector2.h"

#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonKeyedText.h"

namespace Quorvik::Engine {

namespace {

bool Component(const JsonObject* object, const char* key, float& component, std::string& error) {
    component = 0;
    const JsonValue* raw = object ? object->Find(key) : nullptr;
    return !raw || JsonConvert::ToSingle(*raw, component, error);
}

}  // namespace

bool JsonVector2::Read(const JsonValue& raw, Vantor::Vector2& value, std::string& error) {
    std::shared_ptr<JsonObject> object;
    if (!JsonKeyedText::ReadObject(raw, object, error)) return false;
    Vantor::Vector2 read;
    if (!Component(object.get(), "x", read.x, error)) return false;
    if (!Component(object.get(), "y", read.y, error)) return false;
    value = read;
    return true;
}

JsonValue JsonVector2::Write(const Vantor::Vector2& value) { return JsonValue(ToObject(value)); }

std::string JsonVector2::ToObject(const Vantor::Vector2& value) {
    JsonObject object;
    object.Set("x", value.x);
    object.Set("y", value.y);
    return *JsonKeyedText::WriteObject(object).AsString();
}

Vantor::Vector2 JsonVector2::ToValue(std::string_view text) {
    Vantor::Vector2 value;
    std::string error;
    if (!Read(JsonValue(text), value, error)) return Vantor::Vector2();
    return value;
}

}  // namespace Quorvik::Engine
