#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/Board/Settings/ElementType.h"
#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Vantor/Core/SceneObject.h"

class ElementVehicleModel;

// The vehicle model templates, registered as template builders beside the element templates:
// one plain car model per garage vehicle, and one model per other vehicle kind. A model is its
// body, dust and idle effects, a trigger collider over its footprint, one arrow per goal, and
// the hint glow and siren; kinds with their own model class add their parts in their builder.
class VehicleModelTemplates {
public:
    struct Kind;
    using Builder = Vantor::SceneObject* (*)(const Kind& kind);
    struct Kind {
        ElementType type;
        VehicleType vehicle;
        // The resource path a pool asset names it by ("Assets/Resources/<path>.prefab").
        std::string path;
        // Builds a fresh tree of the kind; the plain model's builder when empty.
        Builder build = nullptr;
    };
    static const std::vector<Kind>& Kinds();

    static void Register();
    static Vantor::SceneObject* Build(const Kind& kind);
    // A fresh model tree of the kind around the model component T, its lists collected: the
    // base a kind with its own model class adds its parts to.
    template <class T>
    static Vantor::SceneObject* BuildModel(const Kind& kind) {
        Vantor::SceneObject* object = Vantor::SceneObject::Create(Name(kind));
        T* model = object->AddComponent<T>();
        BuildParts(kind, object, model);
        return object;
    }
    // The parts every model has, on a model component already added.
    static void BuildParts(const Kind& kind, Vantor::SceneObject* object, ElementVehicleModel* model);

    // The names of the parts in a model's tree.
    static constexpr const char* ForwardName = "Forward";
    static constexpr const char* ColliderName = "Collider";
    // The trigger box is a little inside the cells, so cars standing side by side never touch.
    static constexpr float ColliderSpan = 0.9f;

private:
    static std::string Name(const Kind& kind);
};
