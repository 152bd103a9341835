#pragma once

#include <cstdint>

#include "Assets/Editor/CarDataBase.h"

// A plain vehicle of one of the editor's vehicle kinds.
class CarData : public CarDataBase {
public:
    enum class VehicleType : int32_t { Vehicle = 0, Truck = 1, Bulldozer = 2, GasTruck = 3, Mixer = 4 };

    VehicleType vehicleType = VehicleType::Vehicle;

    VehicleType Type() const { return vehicleType; }
    void SetVehicleType(VehicleType value) { Store(vehicleType, value); }
};
