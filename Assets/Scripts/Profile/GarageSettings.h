#pragma once

#include "Assets/Scripts/Profile/VehicleType.h"

// The garage's tuning. So far only the look every element gets when the garage has none to give.
class GarageSettings {
public:
    static VehicleType DefaultVehicle() { return VehicleType::WhiteSedan; }
};
