#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonObject.h"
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
    // A list as a JSON array, a dictionary as a JSON object; "{}" for none, for anything
    // else and when writing fails.
    static std::string ExtToJson(const JsonValue& value);
    static std::string ExtToJson(const std::shared_ptr<JsonObject>& value);
    static std::string ExtToJson(const std::shared_ptr<JsonArray>& value);
    // The object's text; empty for none.
    static std::string ExtToString(const Vantor::Object* object);

    // The authoring environment outside play mode.
    static bool Authoring();

private:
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
