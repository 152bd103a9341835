/*
 * A stone's model moves between two parents: the stone's own root and the blade of a colliding
 * bulldozer. The collision checks do the moving, and picking up a stone that is no longer live
 * also raises the event that makes trains try again. Attaching, going back to the pool and being
 * destroyed all bring the model home first.
 */
#include "Assets/Scripts/Board/ElementStone.h"

#include "Runtime/Engine/Extensions/TransformExtension.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

using Quorvik::Engine::LayerType;

void ElementStone::Awake() {
    Vantor::Transform* own = Transform();
    if (own == nullptr) return;
    if (Vantor::Transform* found = own->Find(RootName)) root = found;
    if (Vantor::Transform* found = own->Find(std::string(RootName) + "/" + ModelName)) model = found;
    BindColliderProxies();
}

// The local pose is written after the parent change, so the model lands exactly on its new parent
// wherever it was before.
void ElementStone::Seat(Vantor::Transform* item, Vantor::Transform* parent, int32_t layer) {
    item->SetParent(parent, true);
    Quorvik::Engine::TransformExtension::ExtSetLayerRecursively(item, layer);
    item->SetLocalPosition(Vantor::Vector3::zero);
    item->SetLocalRotation(Vantor::Quaternion::identity);
    item->SetLocalScale(Vantor::Vector3::one);
}

bool ElementStone::IsModelHome() const {
    Vantor::Transform* item = model.get();
    return item != nullptr && root && item->parent() == root.get();
}

void ElementStone::ReturnModel() {
    Vantor::Transform* item = model.get();
    Vantor::Transform* home = root.get();
    if (item == nullptr || home == nullptr) return;
    Seat(item, home, LayerType::Default().Index());
}

void ElementStone::Runtime(Level* level, ProfileElement* profile) {
    // A copy may be attached before it wakes: its parts are found again first.
    Awake();
    Element::Runtime(level, profile);
    isViewEvacuated = false;
    ReturnModel();
}

void ElementStone::PreDestroy(Quorvik::Engine::IPool& pool) {
    ReturnModel();
    Element::PreDestroy(pool);
}

bool ElementStone::CheckOnCollision(const Pair&, const Pair& other) {
    Element* them = other.first;
    if (them == nullptr || them->RuntimeType() != ElementType::Bulldozer || !them->RuntimeCollide()) return false;
    Vantor::Transform* blade = them->BuilderTransform();
    // A blade holds one stone, and a model already away from its root cannot be taken twice.
    if (blade == nullptr || blade->childCount() > 0 || !IsModelHome()) return false;
    Seat(model.get(), blade, blade->sceneObject()->layer());
    if (RuntimeLive()) return true;
    // Set before the event, because trains read this flag while they answer it.
    isViewEvacuated = true;
    ViewEvacuationStarted.Raise();
    return true;
}

bool ElementStone::CheckNonCollision(const Pair&, const Pair& other) {
    Element* them = other.first;
    if (them == nullptr || them->RuntimeType() != ElementType::Bulldozer || them->RuntimeCollide()) return false;
    Vantor::Transform* blade = them->BuilderTransform();
    Vantor::Transform* item = model.get();
    // Only the blade that holds this very model gives it back.
    if (blade == nullptr || blade->childCount() == 0 || item == nullptr || item->parent() != blade) return false;
    ReturnModel();
    return true;
}
