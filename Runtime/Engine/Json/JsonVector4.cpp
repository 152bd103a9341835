#include "Runtime/Engine/Json/JsonVector4.h"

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

bool JsonVector4::Read(const JsonValue& raw, Vantor::Vector4& value, std::string& error) {
    std::shared_ptr<JsonObject> object;
    if (!JsonKeyedText::ReadObject(raw, object, error)) return false;
    Vantor::Vector4 read;
    if (!Component(object.get(), "x", read.x, error)) return false;
    if (!Component(object.get(), "y", read.y, error)) return false;
    if (!Component(object.get(), "z", read.z, error)) return false;
    if (!Component(object.get(), "w", read.w, error)) return false;
    value = read;
    return true;
}

JsonValue JsonVector4::Write(const Vantor::Vector4& value) { return JsonValue(ToObject(value)); }

std::string JsonVector4::ToObject(const Vantor::Vector4& value) {
    JsonObject object;
    object.Set("x", value.x);
    object.Set("y", value.y);
    object.Set("z", value.z);
    object.Set("w", value.w);
    return *JsonKeyedText::WriteObject(object).AsString();
}

Vantor::Vector4 JsonVector4::ToValue(std::string_view text) {
    Vantor::Vector4 value;
    std::string error;
    if (!Read(JsonValue(text), value, error)) return Vantor::Vector4();
    return value;
}

}  // namespace Quorvik::Engine
