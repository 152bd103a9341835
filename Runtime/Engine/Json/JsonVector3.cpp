#include "Runtime/Engine/Json/JsonVector3.h"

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

bool JsonVector3::Read(const JsonValue& raw, Vantor::Vector3& value, std::string& error) {
    std::shared_ptr<JsonObject> object;
    if (!JsonKeyedText::ReadObject(raw, object, error)) return false;
    Vantor::Vector3 read;
    if (!Component(object.get(), "x", read.x, error)) return false;
    if (!Component(object.get(), "y", read.y, error)) return false;
    if (!Component(object.get(), "z", read.z, error)) return false;
    value = read;
    return true;
}

JsonValue JsonVector3::Write(const Vantor::Vector3& value) { return JsonValue(ToObject(value)); }

std::string JsonVector3::ToObject(const Vantor::Vector3& value) {
    JsonObject object;
    object.Set("x", value.x);
    object.Set("y", value.y);
    object.Set("z", value.z);
    return *JsonKeyedText::WriteObject(object).AsString();
}

Vantor::Vector3 JsonVector3::ToValue(std::string_view text) {
    Vantor::Vector3 value;
    std::string error;
    if (!Read(JsonValue(text), value, error)) return Vantor::Vector3();
    return value;
}

}  // namespace Quorvik::Engine
