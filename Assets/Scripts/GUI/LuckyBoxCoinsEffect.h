#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Core/Behaviour.h"

class GUIPopupLuckyBox;

// The coin flight of a lucky-box reward. Until the flight itself is written the whole amount is
// handed over at once.
class LuckyBoxCoinsEffect : public Vantor::Behaviour {
public:
    using Reward = std::function<void(const Quorvik::Engine::CostValue& delta)>;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<LuckyBoxCoinsEffect>(*this); }

    // onReward gets the coins in rises that add up to `coins`.
    void Sequence(GUIPopupLuckyBox* popup, int32_t coins, Reward onReward);
    // Stops a running flight.
    void Kill();
};
