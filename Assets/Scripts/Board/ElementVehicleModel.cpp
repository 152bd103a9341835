/*
 * Keeps a copied model's references inside its own tree. The copy constructor notes the original's
 * object, and the first Bind maps each reference from that tree to the copy's; Awake calls it, and
 * code that may run earlier calls it itself. OnEditorSerialize fills the part references from the
 * children.
 */
#include "Assets/Scripts/Board/ElementVehicleModel.h"

#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Vantor/Core/Retarget.h"
#include "Vantor/Core/SceneObject.h"

// The references still point into the original's tree after this; a set source marks the copy as
// unbound.
ElementVehicleModel::ElementVehicleModel(const ElementVehicleModel& other)
    : GameBehaviour(other),
      type(other.type),
      vehicle(other.vehicle),
      forward(other.forward),
      dustEffects(other.dustEffects),
      boostDustEffects(other.boostDustEffects),
      idleEffects(other.idleEffects),
      colliders(other.colliders),
      bonuses(other.bonuses),
      goals(other.goals),
      mixer(other.mixer),
      source(other.sceneObject()) {}

VehicleType ElementVehicleModel::Vehicle() const { return GarageSettings::RemoteVehicle(vehicle); }

void ElementVehicleModel::Bind() {
    Vantor::SceneObject* from = source.get();
    if (from == nullptr) return;
    // Cleared before the mapping, so later calls return above and the references are translated
    // only once.
    source.reset();
    Vantor::SceneObject* to = sceneObject();
    forward = Vantor::Retarget::Of(forward, from, to);
    Vantor::Retarget::List(dustEffects, from, to);
    Vantor::Retarget::List(boostDustEffects, from, to);
    Vantor::Retarget::List(idleEffects, from, to);
    Vantor::Retarget::List(colliders, from, to);
    bonuses = Vantor::Retarget::Of(bonuses, from, to);
    Vantor::Retarget::List(goals, from, to);
    mixer = Vantor::Retarget::Of(mixer, from, to);
    BindParts(from);
}

void ElementVehicleModel::Awake() { Bind(); }

void ElementVehicleModel::OnEditorSerialize() {
    Vantor::SceneObject* own = sceneObject();
    // Emptied first because the loops append; a second run would otherwise list each arrow and
    // relay twice.
    goals.clear();
    colliders.clear();
    for (auto* goal : own->GetComponentsInChildren<ElementVehicleModelGoal>(true)) goals.emplace_back(goal);
    for (auto* relay : own->GetComponentsInChildren<Quorvik::Engine::ColliderProxy>(true)) colliders.emplace_back(relay);
    bonuses = own->GetComponentInChildren<ElementVehicleModelBonuses>(true);
    mixer = own->GetComponentInChildren<ElementVehicleModelMixer>(true);
}
