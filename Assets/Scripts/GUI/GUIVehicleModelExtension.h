#pragma once

#include <vector>

#include "Assets/Scripts/GUI/GUIVehicleModel.h"

// A view's list of models, one per vehicle type, of which it shows the wanted one.
class GUIVehicleModelExtension {
public:
    using List = std::vector<Vantor::Ref<GUIVehicleModel>>;

    // Shows exactly the models of `type` and gives every model the shadow setting, hidden ones
    // included; walked from the last to the first.
    static void Model(const List& list, VehicleType type, bool shadow);
    // Deactivates every model, from the last to the first.
    static void Disable(const List& list);
};
