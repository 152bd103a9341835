#pragma once

#include <cstdint>
#include <vector>

#include "Assets/Scripts/Profile/VehicleType.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"

// The player's garage section. So far only what a board reads: the equipped looks in garage order.
class ProfileGarage : public Quorvik::Engine::ProfileSegment {
public:
    virtual std::vector<VehicleType> EquippedVehicles() const { return equipped; }
    // The open vehicles; until the garage comes, the equipped looks are the open ones.
    virtual int32_t MeasureOwnedVehicles() const { return static_cast<int32_t>(equipped.size()); }

    std::vector<VehicleType> equipped;
};
