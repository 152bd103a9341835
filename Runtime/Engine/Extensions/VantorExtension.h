#pragma once

#include "Vantor/Core/Object.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

// Typed lookups over engine objects.
class VantorExtension {
public:
    // The object itself when it is a T; else, for a live scene object, its component T.
    template <typename T>
    static bool ExtTryGet(Vantor::Object* object, T*& value) {
        value = nullptr;
        if (!Vantor::Object::IsAlive(object)) return false;
        if (auto* self = dynamic_cast<T*>(object)) {
            value = self;
            return true;
        }
        if (auto* sceneObject = dynamic_cast<Vantor::SceneObject*>(object)) {
            if constexpr (std::is_class_v<T>) return sceneObject->TryGetComponent(value);
        }
        return false;
    }
};

}  // namespace Quorvik::Engine
