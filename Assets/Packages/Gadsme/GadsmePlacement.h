#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/Async/GameBehaviour.h"

// The advertising placement on a billboard's surface. This build carries no billboard
// advertising service: the channel is always 0 and an interaction does nothing.
class GadsmePlacement : public Quorvik::Engine::GameBehaviour {
public:
    GadsmePlacement() = default;
    GadsmePlacement(const GadsmePlacement& other) : Quorvik::Engine::GameBehaviour(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GadsmePlacement>(*this); }

    int32_t adChannelId = 0;
    void Interact() {}
};
