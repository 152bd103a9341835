/*
 * Switches the scene objects of listed models, skipping empty references and leaving objects
 * already in the wanted state alone. If no model matches the type, all end up hidden.
 */
#include "Assets/Scripts/GUI/GUIVehicleModelExtension.h"

#include "Vantor/Core/SceneObject.h"

void GUIVehicleModelExtension::Model(const List& list, VehicleType type, bool shadow) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        GUIVehicleModel* model = it->get();
        if (model == nullptr) continue;
        // Compares the type after the GarageSettings mapping, not the raw field.
        const bool shown = model->Type() == type;
        if (model->sceneObject()->activeSelf() != shown) model->sceneObject()->SetActive(shown);
        model->Shadow(shadow);
    }
}

void GUIVehicleModelExtension::Disable(const List& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (GUIVehicleModel* model = it->get(); model != nullptr && model->sceneObject()->activeSelf())
            model->sceneObject()->SetActive(false);
}
