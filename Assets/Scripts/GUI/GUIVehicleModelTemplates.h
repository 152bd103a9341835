#pragma once

#include <string>

#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Vantor/Core/SceneObject.h"

// The interface model templates, one per garage vehicle type: a model with its body and its
// shadow child, leased from the global pool by the views that show one vehicle at a time.
class GUIVehicleModelTemplates {
public:
    // The resource path a pool asset names it by ("Assets/Resources/<path>.prefab").
    static std::string Path(VehicleType type);
    static void Register();
    // A fresh model tree of the type.
    static Vantor::SceneObject* Build(VehicleType type);
};
