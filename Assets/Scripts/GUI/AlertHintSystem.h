#pragma once

#include <memory>

#include "Runtime/Engine/Effects/EffectHintSystem.h"

// The flow controller's alert hints: a hint taken from the pool moves under the system's hint
// parent, keeping where it stands.
class AlertHintSystem : public Quorvik::Engine::EffectHintSystem {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<AlertHintSystem>(*this); }

    Quorvik::Engine::EffectHintText* PopItem() override;
};
