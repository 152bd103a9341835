#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIVehicleModelExtension.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// The monthly challenge's introduction, with the vehicle of the month in play.
class GUIPopupInfoMonthly : public GUIAbstractPopup<GUIPopupInfoMonthly> {
public:
    static constexpr const char* FullTypeName = "GUIPopupInfoMonthly";

    Vantor::Ref<Vantor::RectTransform> rootVehicles;
    GUIVehicleModelExtension::List vehicleModels;

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
};
