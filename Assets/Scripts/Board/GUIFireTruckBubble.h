#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUITimerBubble.h"

// The bubble of the fire truck's seconds left.
class GUIFireTruckBubble : public GUITimerBubble {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFireTruckBubble>(*this); }
};
