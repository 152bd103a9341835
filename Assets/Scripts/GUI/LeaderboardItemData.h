/*
 * Passive data without logic of its own; the picture is shared and null until one is set.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Vantor/Render/Sprite.h"

// What one board row shows.
struct LeaderboardItemData {
    bool IsPlayer = false;
    std::string Name;
    std::shared_ptr<Vantor::Sprite> Sprite;
    int32_t Score = 0;
    std::string RewardText;
    int32_t Rank = 0;
};
