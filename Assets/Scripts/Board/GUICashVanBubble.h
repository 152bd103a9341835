#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUITimerBubble.h"

// The bubble of the cash van's coin balance.
class GUICashVanBubble : public GUITimerBubble {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUICashVanBubble>(*this); }
};
