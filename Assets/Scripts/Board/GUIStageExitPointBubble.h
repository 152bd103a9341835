#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUITimerBubble.h"

// The bubble of the stage exit point's arrow.
class GUIStageExitPointBubble : public GUITimerBubble {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIStageExitPointBubble>(*this); }
};
