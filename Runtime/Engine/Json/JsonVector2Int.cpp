#include "Runtime/Engine/Json/JsonVector2Int.h"

#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonKeyedText.h"

namespace Quorvik::Engine {

namespace {

bool Component(const JsonObject* object, const char* key, int32_t& component, std::string& error) {
    component = 0;
    const JsonValue* raw = object ? object->Find(key) : nullptr;
    return !raw || JsonConvert::ToInt32(*raw, component, error);
}

}  // namespace

bool JsonVector2Int::Read(const JsonValue& raw, Vantor::Vector2Int& value, std::string& error) {
    std::shared_ptr<JsonObject> object;
    if (!JsonKeyedText::ReadObject(raw, object, error)) return false;
    Vantor::Vector2Int read;
    if (!Component(object.get(), "x", read.x, error)) return false;
    if (!Component(object.get(), "y", read.y, error)) return false;
    value = read;
    return true;
}

JsonValue JsonVector2Int::Write(const Vantor::Vector2Int& value) { return JsonValue(ToObject(value)); }

std::string JsonVector2Int::ToObject(const Vantor::Vector2Int& value) {
    JsonObject object;
    object.Set("x", value.x);
    object.Set("y", value.y);
    return *JsonKeyedText::WriteObject(object).AsString();
}

Vantor::Vector2Int JsonVector2Int::ToValue(std::string_view text) {
    Vantor::Vector2Int value;
    std::string error;
    if (!Read(JsonValue(text), value, error)) return Vantor::Vector2Int();
    return value;
}

}  // namespace Quorvik::Engine
