#pragma once

#include <memory>

#include "Vantor/Core/Behaviour.h"

// The rising coin text a cash van releases as its balance drops, taken from and given back to
// the level layer's pool. So far the bare component.
class GUICoinCountingEffect : public Vantor::Behaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUICoinCountingEffect>(*this); }
};
