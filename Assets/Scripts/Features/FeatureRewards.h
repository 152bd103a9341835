#pragma once

#include "Assets/Scripts/Profile/VehicleType.h"
#include "Runtime/Engine/Values/CostValue.h"

// The reward kinds the live features hand out: money, or a garage vehicle.
struct DailyCurrencyReward {
    Quorvik::Engine::CostValue cost = Quorvik::Engine::CostValue::None;
    Quorvik::Engine::CostValue CostValue() const { return cost; }
};

struct VehicleReward {
    VehicleType vehicleType = VehicleType::YellowSedan;
};
