/*
 * Switches the popup's vehicle models to match the given garage vehicle, or disables them when
 * there is none.
 */
#include "Assets/Scripts/GUI/GUIPopupVehicleUnlock.h"

#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Vantor/Core/SceneObject.h"

void GUIPopupVehicleUnlock::Setup(const ProfileGarageVehicle* vehicle) {
    if (vehicle == nullptr) return GUIVehicleModelExtension::Disable(vehicleModels);
    GUIVehicleModelExtension::Model(vehicleModels, vehicle->Type(), true);
}

void GUIPopupVehicleUnlock::OnEditorBeforeSerialize() {
    GUIAbstractPopup::OnEditorBeforeSerialize();
    // A list that already has entries is kept; otherwise inactive child models are collected too.
    if (!vehicleModels.empty() || sceneObject() == nullptr) return;
    for (auto* model : sceneObject()->GetComponentsInChildren<GUIVehicleModel>(true)) vehicleModels.emplace_back(model);
}
