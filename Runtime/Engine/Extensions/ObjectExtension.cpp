#include "Runtime/Engine/Extensions/ObjectExtension.h"

#include <typeindex>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {

bool ObjectExtension::Authoring() {
    const auto& platform = App::Platform();
    return platform.IsEditor() && !platform.IsRuntime();
}

void ObjectExtension::ExtDestroy(Vantor::Object* object, float delay) {
    if (!Vantor::Object::IsAlive(object) || Authoring()) return;
    Vantor::Object::Destroy(object, delay);
}

std::string ObjectExtension::ExtToJson(const JsonValue& value) {
    std::string text;
    if (value.IsObject() && value.AsObject() && JsonUtils::ObjectEncode(*value.AsObject(), text)) return text;
    if (value.IsArray() && value.AsArray() && JsonUtils::ArrayEncode(*value.AsArray(), text)) return text;
    return "{}";
}

std::string ObjectExtension::ExtToJson(const std::shared_ptr<JsonObject>& value) {
    std::string text;
    return value && JsonUtils::ObjectEncode(*value, text) ? text : "{}";
}

std::string ObjectExtension::ExtToJson(const std::shared_ptr<JsonArray>& value) {
    std::string text;
    return value && JsonUtils::ArrayEncode(*value, text) ? text : "{}";
}

std::string ObjectExtension::TypeText(const std::type_info& type) {
    if (const Vantor::Type* known = Vantor::Type::Of(std::type_index(type))) return known->FullName();
    return Dev::FullTypeName(type);
}

std::string ObjectExtension::ExtToString(const Vantor::Object* object) {
    return Vantor::Object::IsAlive(object) ? object->ToString() : "";
}

}  // namespace Quorvik::Engine
