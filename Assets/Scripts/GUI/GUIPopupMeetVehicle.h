#pragma once

#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"

class ProfileGarageVehicle;

// The popup that presents a garage vehicle. So far it keeps the vehicle it presents; the garage
// asks the popup container about its type.
class GUIPopupMeetVehicle : public GUIAbstractPopup<GUIPopupMeetVehicle> {
public:
    void Prepare(ProfileGarageVehicle* value) { vehicle = value; }
    // The last vehicle of the list; none for an empty list.
    void Prepare(const std::vector<ProfileGarageVehicle*>& vehicles) { vehicle = vehicles.empty() ? nullptr : vehicles.back(); }
    ProfileGarageVehicle* Vehicle() const { return vehicle; }

private:
    ProfileGarageVehicle* vehicle = nullptr;
};
