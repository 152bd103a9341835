#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/CostValue.h"

// A reward of a track as its gift item shows it: the number that unlocks it, what it holds, and
// whether it can be claimed now or was claimed.
class IRewardValue {
public:
    virtual ~IRewardValue() = default;
    virtual int32_t Number() const = 0;
    virtual Quorvik::Engine::CostValue Value() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsClaimed() const = 0;
};
