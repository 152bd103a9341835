#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

class ProfileGarageVehicle;

// The popup that presents a garage vehicle. So far it keeps the vehicle it presents and whom to
// tell once it is taken; the garage asks the popup container about its type.
class GUIPopupMeetVehicle : public GUIAbstractPopup<GUIPopupMeetVehicle> {
public:
    void Prepare(ProfileGarageVehicle* value) { vehicle = value; }
    // The last vehicle of the list; none for an empty list.
    void Prepare(const std::vector<ProfileGarageVehicle*>& vehicles) { vehicle = vehicles.empty() ? nullptr : vehicles.back(); }
    ProfileGarageVehicle* Vehicle() const { return vehicle; }
    // The one call once the vehicle is taken; a new one replaces it.
    void OnVehicleBought(Action callback) { onVehicleBought = std::move(callback); }
    // The player takes the vehicle.
    void VehicleBought() {
        if (Action callback = std::exchange(onVehicleBought, nullptr)) callback();
    }

private:
    ProfileGarageVehicle* vehicle = nullptr;
    Action onVehicleBought;
};
