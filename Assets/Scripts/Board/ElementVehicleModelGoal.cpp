/*
 * Moves a copied arrow's animator reference from the tree it was copied from to its own, once, on
 * waking or on the first hide, whichever comes first.
 */
#include "Assets/Scripts/Board/ElementVehicleModelGoal.h"

#include "Vantor/Core/Retarget.h"

ElementVehicleModelGoal::ElementVehicleModelGoal(const ElementVehicleModelGoal& other)
    : GameBehaviour(other),
      type(other.type),
      animatorArrow(other.animatorArrow),
      animatorHide(other.animatorHide),
      source(other.sceneObject()) {}

void ElementVehicleModelGoal::Bind() {
    Vantor::SceneObject* from = source.get();
    if (from == nullptr) return;
    // Cleared first, so later calls stop at the check above.
    source.reset();
    animatorArrow = Vantor::Retarget::Of(animatorArrow, from, sceneObject());
}

void ElementVehicleModelGoal::Awake() { Bind(); }

void ElementVehicleModelGoal::Hide() {
    Bind();
    animatorHide.SetTrigger(animatorArrow.get());
}
