#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUIStageExitPointBubble.h"
#include "Assets/Scripts/GUI/GUIPool.h"

// The level layer's pool of stage exit-point bubbles.
class GUIStageExitPointBubblePool : public GUI::GUIPool<GUIStageExitPointBubble> {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIStageExitPointBubblePool>(*this); }
};
