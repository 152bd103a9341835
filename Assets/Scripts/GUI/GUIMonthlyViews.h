#pragma once

#include <vector>

#include "Assets/Scripts/Profile/Settings/VehicleType.h"

class GUIPopupInfoMonthly;
class GUIPopupMonthly;

// The monthly challenge's views as the scene lays them out: the popup with five track positions,
// the rewards bar with three gifts, the vehicle, the timers and the buttons; its info popup with
// a model per vehicle type. Buttons carry fixed labels so a headless run can name them.
class GUIMonthlyViews {
public:
    static void Monthly(GUIPopupMonthly& popup);
    static void Info(GUIPopupInfoMonthly& popup, const std::vector<VehicleType>& types);
};
