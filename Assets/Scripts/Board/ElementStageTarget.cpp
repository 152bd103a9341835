/*
 * Sets up the plain stage target, which has its collision turned off, and builds the bare marker
 * tree that the destination and the exit point also start from.
 */
#include "Assets/Scripts/Board/ElementStageTarget.h"

#include <string>

#include "Runtime/Engine/Builder/BuilderElement.h"
#include "Runtime/Engine/Types/LayerType.h"

void ElementStageTarget::Runtime(Level* level, ProfileElement* profile) {
    Element::Runtime(level, profile);
    RuntimeCollide(false);
}

Vantor::SceneObject* ElementStageTarget::Build(const VehicleTemplates::Kind& kind) {
    Vantor::SceneObject* object = BuildMarker(kind);
    object->AddComponent<ElementStageTarget>();
    return object;
}

// Adds no element itself: each caller puts exactly one on the returned object, as Build does
// above.
Vantor::SceneObject* ElementStageTarget::BuildMarker(const VehicleTemplates::Kind& kind) {
    Vantor::SceneObject* object = Vantor::SceneObject::Create(std::string(ElementTypeExtension::ExtToCode(kind.type)));
    object->SetLayer(Quorvik::Engine::LayerType::Default().Index());
    object->AddComponent<Quorvik::Engine::BuilderElement>()->templateIndex = kind.templateIndex;
    return object;
}
