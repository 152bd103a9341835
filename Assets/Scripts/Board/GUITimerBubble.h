#pragma once

#include <memory>

#include "Vantor/Core/Behaviour.h"

// The interface bubble a board element pins over its place on the board, taken from and given
// back to the level layer's pools. So far the bare component.
class GUITimerBubble : public Vantor::Behaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITimerBubble>(*this); }
};
