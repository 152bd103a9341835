#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUIFireTruckBubble.h"
#include "Assets/Scripts/GUI/GUIPool.h"

// The level layer's pool of fire-truck bubbles.
class GUIFireTruckBubblePool : public GUI::GUIPool<GUIFireTruckBubble> {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIFireTruckBubblePool>(*this); }
};
