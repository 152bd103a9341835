#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/CostValue.h"

// One level of the monthly challenge's month. Until the challenge is built the fields are as given.
class ProfileMonthlyLevel {
public:
    virtual ~ProfileMonthlyLevel() = default;

    int32_t Number() const { return number; }
    // What a win of the level pays on top of its coins.
    virtual Quorvik::Engine::CostValue ValueReward() const { return valueReward; }

    int32_t number = 0;
    Quorvik::Engine::CostValue valueReward = Quorvik::Engine::CostValue::None;
};
