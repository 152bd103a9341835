#pragma once

#include <vector>

#include "Assets/Scripts/GUI/GUIGarageVehicleItem.h"

// The garage's card lists.
class GUIGarageVehicleModelExtension {
public:
    using Cards = std::vector<Vantor::Ref<GUIGarageVehicleItem>>;
    // Card i is active exactly when `vehicles` has an element i, and is prepared with it or none.
    static void SetupOrDisable(const Cards& cards, const std::vector<ProfileGarageVehicle*>& vehicles);
    // Every card gets the viewport, when there is one.
    static void SetupViewport(const Cards& cards, Vantor::RectTransform* viewport);
};
