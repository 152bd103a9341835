#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUICashVanBubble.h"
#include "Assets/Scripts/GUI/GUIPool.h"

// The level layer's pool of cash-van bubbles.
class GUIBubblePool : public GUI::GUIPool<GUICashVanBubble> {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIBubblePool>(*this); }
};
