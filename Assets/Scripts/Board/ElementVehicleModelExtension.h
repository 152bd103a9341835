#pragma once

#include <functional>

#include "Assets/Scripts/Board/Settings/GoalType.h"

class ElementVehicleModel;
namespace Vantor {
class Behaviour;
class SceneObject;
}  // namespace Vantor

// The model operations a vehicle uses; each does nothing without a model.
class ElementVehicleModelExtension {
public:
    using Callback = std::function<void()>;

    // Back to the standing look for the goal, the colliders pointed at the element.
    static void ExtModel(ElementVehicleModel* model, GoalType goal, Vantor::SceneObject* proxy);
    static void ExtStopDust(ElementVehicleModel* model);
    static void ExtPlayIdle(ElementVehicleModel* model);
    static void ExtPlayHint(ElementVehicleModel* model);
    static void ExtStopHint(ElementVehicleModel* model);
    static bool ExtIsPlayingHint(ElementVehicleModel* model);
    static bool ExtIsPlayingSiren(ElementVehicleModel* model);
    // Every goal arrow hides and the siren plays; the callback once it has played (at once
    // without a model).
    static void ExtPlaySiren(ElementVehicleModel* model, Vantor::Behaviour* vehicle, Callback callback);
    static void ExtStopSiren(ElementVehicleModel* model, Vantor::Behaviour* vehicle, Callback callback);
    // Draws above the board: every object on the default layer to the overlay layer.
    static void ExtModelToOverlay(ElementVehicleModel* model);
    static void ExtPlayDust(ElementVehicleModel* model, bool boost);
};
