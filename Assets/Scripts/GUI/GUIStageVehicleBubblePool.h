#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUIStageVehicleBubble.h"
#include "Assets/Scripts/GUI/GUIPool.h"

// The level layer's pool of stage-vehicle bubbles.
class GUIStageVehicleBubblePool : public GUI::GUIPool<GUIStageVehicleBubble> {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIStageVehicleBubblePool>(*this); }
};
