#pragma once

#include <memory>

#include "Assets/Scripts/Board/GUICoinCountingEffect.h"
#include "Assets/Scripts/GUI/GUIPool.h"

// The level layer's pool of coin counting effects.
class GUICoinCountingEffectPool : public GUI::GUIPool<GUICoinCountingEffect> {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUICoinCountingEffectPool>(*this); }
};
