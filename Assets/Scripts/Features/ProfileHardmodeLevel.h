#pragma once

#include <cstdint>

#include "Assets/Scripts/Board/LevelType.h"
#include "Runtime/Engine/Values/CostValue.h"

// One level of a hard-mode track as its screen offers it: its place, its entry price and whether
// it may be opened now. Until the tracks are built the fields are as given.
class ProfileHardmodeLevel {
public:
    virtual ~ProfileHardmodeLevel() = default;

    virtual bool IsOpenAvailable() const { return openAvailable; }
    virtual Quorvik::Engine::CostValue ValueCost() const { return valueCost; }
    // What a win of the level pays on top of its coins.
    virtual Quorvik::Engine::CostValue ValueReward() const { return valueReward; }
    LevelType Type() const { return type; }
    int32_t Number() const { return number; }

    LevelType type = LevelType::HardmodeBasic;
    int32_t number = 0;
    Quorvik::Engine::CostValue valueCost = Quorvik::Engine::CostValue::None;
    Quorvik::Engine::CostValue valueReward = Quorvik::Engine::CostValue::None;
    bool openAvailable = false;
};
