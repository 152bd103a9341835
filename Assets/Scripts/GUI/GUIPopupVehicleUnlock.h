#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIVehicleModelExtension.h"

class ProfileGarageVehicle;

// A plain popup showing one vehicle's model.
class GUIPopupVehicleUnlock : public GUIAbstractPopup<GUIPopupVehicleUnlock> {
public:
    GUIVehicleModelExtension::List vehicleModels;

    GUIPopupVehicleUnlock() = default;
    GUIPopupVehicleUnlock(const GUIPopupVehicleUnlock& other) : GUIAbstractPopup(other), vehicleModels(other.vehicleModels) {}

    // The vehicle's model with its shadow; none hides every model.
    void Setup(const ProfileGarageVehicle* vehicle);
    // Collects the models below the popup.
    void OnEditorBeforeSerialize() override;
};
