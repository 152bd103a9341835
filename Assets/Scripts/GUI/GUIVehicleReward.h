/*
 * Forwards a vehicle type to the pooled model holder with the shadow switched on, and does nothing
 * when no holder is set.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIVehiclePoolModel.h"

// A reward element that shows the vehicle it grants.
class GUIVehicleReward : public Quorvik::Engine::GUIBehaviour {
public:
    Vantor::Ref<GUIVehiclePoolModel> vehiclePool;

    GUIVehicleReward() = default;
    GUIVehicleReward(const GUIVehicleReward& other) = default;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIVehicleReward>(*this); }

    void SetupVehicle(VehicleType vehicle) {
        // Repeating the type already shown returns early in the holder, so this may be called
        // again freely.
        if (GUIVehiclePoolModel* pool = vehiclePool.get()) pool->VehicleModel(vehicle, true);
    }
};
