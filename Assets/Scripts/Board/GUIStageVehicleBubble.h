#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUITimerBubble.h"

// The bubble of the stage vehicle's cars left.
class GUIStageVehicleBubble : public GUITimerBubble {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIStageVehicleBubble>(*this); }
};
