#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Vantor/Core/SceneObject.h"

class GUIGarageVehicleItem;
class GUIPopupInfoGarage;
class GUIPopupMeetVehicle;
class GUIPopupVehicleUnlock;
class GUIScreenGarage;

// The garage's views as the scene lays them out: the screen with its selected models, its
// viewport holding both grids of cards, the information popup, the meet-vehicle popup and the
// vehicle-unlock popup. Buttons carry fixed labels so a headless run can name them.
class GUIGarageViews {
public:
    static constexpr float NoticeTime = 1.0f;
    // The colour preset of a card's open button, by the states the card sets.
    static constexpr const char* OpenPreset = "GUI/Colorize/GarageButtonOpen";

    // The garage settings' types in row order; every type when the settings have none.
    static std::vector<VehicleType> Types();
    // One card with a model per type, inactive until a grid shows it.
    static GUIGarageVehicleItem* Card(Vantor::Transform* parent, const std::vector<VehicleType>& types);
    // Fills a screen's object: `cards` cards per grid.
    static void Garage(GUIScreenGarage& screen, int32_t cards, const std::vector<VehicleType>& types);
    static void InfoGarage(GUIPopupInfoGarage& popup);
    static void Meet(GUIPopupMeetVehicle& popup);
    static void Unlock(GUIPopupVehicleUnlock& popup, const std::vector<VehicleType>& types);
};
