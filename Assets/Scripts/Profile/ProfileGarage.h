#pragma once

#include <vector>

#include "Assets/Scripts/Profile/VehicleType.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"

// The player's garage section. So far only what a board reads: the equipped looks in garage order.
class ProfileGarage : public Quorvik::Engine::ProfileSegment {
public:
    virtual std::vector<VehicleType> EquippedVehicles() const { return equipped; }

    std::vector<VehicleType> equipped;
};
