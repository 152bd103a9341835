#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/MoneyType.h"

// The monthly challenge's settings. So far only its level list, which the publisher's
// "monthly_level_order" file replaces.
class MonthlySettings {
public:
    struct LevelMonthly {
        static constexpr const char* FullTypeName = "MonthlySettings+LevelMonthly";
        int32_t number = 0;
        std::string levelBuilder;
        int32_t levelTurns = 0;
        int32_t levelCups = 0;
        int32_t levelCoins = 0;
        int32_t levelLives = 0;
        std::string costType;
        int32_t costValue = 0;
        MoneyType rewardType = MoneyType::None;
        int32_t rewardValue = 0;
    };

    std::vector<LevelMonthly> levelMonthly;
};
