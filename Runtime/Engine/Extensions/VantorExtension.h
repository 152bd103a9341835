#pragma once

#include <cstdint>
#include <memory>

#include "Vantor/Core/Object.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Web/WebRequest.h"

namespace Quorvik::Engine {

// Typed lookups over engine objects.
class VantorExtension {
public:
    // Sets the request's time-out in whole seconds and gives the same request, for chaining.
    static const std::shared_ptr<Vantor::WebRequest>& ExtTimeout(const std::shared_ptr<Vantor::WebRequest>& request,
                                                                 int32_t timeout) {
        if (request) request->SetTimeout(timeout);
        return request;
    }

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
