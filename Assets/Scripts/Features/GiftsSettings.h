#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/CostValue.h"

// The live gifts' settings. So far the map gifts per level, of which none are authored yet.
class GiftsSettings {
public:
    static bool LevelGift(int32_t /*level*/, Quorvik::Engine::CostValue& gift) {
        gift = Quorvik::Engine::CostValue::None;
        return false;
    }
};
