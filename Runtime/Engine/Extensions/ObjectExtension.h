#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Json/JsonValue.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/Scene.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// Helpers on engine objects and plain values. A missing source copies nothing; in the
// authoring environment outside play mode nothing is copied or destroyed.
class ObjectExtension {
public:
    // A copy under parent (world placement kept when instantiateInWorldSpace), or at the
    // active scene's root without one. sameName gives the copy exactly the source's name.
    template <typename T>
    static T* ExtInstantiate(const T* original, Vantor::Transform* parent, bool instantiateInWorldSpace,
                             bool sameName) {
        if (!Vantor::Object::IsAlive(original) || Authoring()) return nullptr;
        if (!Vantor::Object::IsAlive(parent)) parent = nullptr;
        T* copy = Copy(original, parent, instantiateInWorldSpace);
        if (copy != nullptr && sameName) Root(copy)->SetName(Root(original)->name());
        return copy;
    }
    // A copy at the root of the given object's scene.
    template <typename T>
    static T* ExtInstantiate(const T* original, const Vantor::SceneObject* sceneObject, bool sameName) {
        T* copy = ExtInstantiate(original, nullptr, false, sameName);
        if (copy != nullptr && Vantor::Object::IsAlive(sceneObject))
            Vantor::SceneManager::MoveSceneObjectToScene(Root(copy), sceneObject->scene());
        return copy;
    }
    // A copy at the root of the given scene.
    template <typename T>
    static T* ExtInstantiate(const T* original, Vantor::Scene scene, bool sameName) {
        T* copy = ExtInstantiate(original, nullptr, false, sameName);
        if (copy != nullptr) Vantor::SceneManager::MoveSceneObjectToScene(Root(copy), scene);
        return copy;
    }

    // Asks the engine to destroy the object after the delay (at the end of a frame at the
    // earliest).
    static void ExtDestroy(Vantor::Object* object, float delay = 0.0f);
    // -1 when missing.
    static int32_t ExtInstanceID(const Vantor::Object* object) { return Vantor::Object::InstanceID(object); }
    // A list as a JSON array and a dictionary as a JSON object by the engine's JSON writer; any
    // other value by the engine's plain serializer (its static type's fields, or those of its
    // run-time type when that class is registered with it). "{}" for none, for a value neither
    // knows and when writing fails.
    static std::string ExtToJson(const JsonValue& value);
    static std::string ExtToJson(const std::shared_ptr<JsonObject>& value);
    static std::string ExtToJson(const std::shared_ptr<JsonArray>& value);
    template <typename T>
    static std::string ExtToJson(const T& value) {
        std::string text;
        if constexpr (JsonPlainType<T>) {
            if (JsonUtils::VantorObjectEncode(value, text)) return text;
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (JsonUtils::VantorObjectEncode(typeid(value), dynamic_cast<const void*>(&value), text)) return text;
        }
        return "{}";
    }
    template <typename T>
    static std::string ExtToJson(const std::shared_ptr<T>& value) {
        return value ? ExtToJson(*value) : std::string("{}");
    }
    template <typename T>
    static std::string ExtToJson(const T* value) {
        return value != nullptr ? ExtToJson(*value) : std::string("{}");
    }

    // The value's text; empty for none. Numbers, flags and enumerations in the engine's
    // invariant forms, texts as they are, engine objects and values with a ToString of their
    // own through it, any other value its type's full name.
    static std::string ExtToString(const Vantor::Object* object);
    template <typename T>
    static std::string ExtToString(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_arithmetic_v<T> || NamedEnum<T>) {
            if constexpr (std::is_same_v<T, int8_t> || std::is_same_v<T, int16_t>) return StringExtension::ExtToString(int32_t{value});
            else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, uint16_t>) return StringExtension::ExtToString(int32_t{value});
            else if constexpr (std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t>) return std::to_string(value);
            else return StringExtension::ExtToString(value);
        } else if constexpr (std::is_base_of_v<Vantor::Object, T>) {
            return ExtToString(static_cast<const Vantor::Object*>(&value));
        } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
            return value.ToString();
        } else {
            return TypeText(typeid(value));
        }
    }
    template <typename T>
    static std::string ExtToString(const std::shared_ptr<T>& value) {
        return value ? ExtToString(*value) : std::string();
    }
    template <typename T>
        requires(!std::is_base_of_v<Vantor::Object, T> && !std::is_same_v<T, char>)
    static std::string ExtToString(const T* value) {
        return value != nullptr ? ExtToString(*value) : std::string();
    }
    static std::string ExtToString(const char* text) { return text != nullptr ? std::string(text) : std::string(); }
    static std::string ExtToString(std::nullptr_t) { return std::string(); }

    // The authoring environment outside play mode.
    static bool Authoring();

private:
    // The registered full name of the type, else its C++ name.
    static std::string TypeText(const std::type_info& type);
    static Vantor::SceneObject* Root(const Vantor::SceneObject* object) {
        return const_cast<Vantor::SceneObject*>(object);
    }
    template <typename T>
    static Vantor::SceneObject* Root(const T* component) {
        return component->sceneObject();
    }
    static Vantor::SceneObject* Copy(const Vantor::SceneObject* original, Vantor::Transform* parent, bool world) {
        return Vantor::Object::Instantiate(original, parent, world);
    }
    template <typename T>
    static T* Copy(const T* original, Vantor::Transform* parent, bool world) {
        return Vantor::Object::Instantiate<T>(original, parent, world);
    }
};

}  // namespace Quorvik::Engine
