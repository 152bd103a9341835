#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Values/CostValue.h"

// Display texts of the game's numbers and money. So far the pass reward a leaving car shows.
class FormatUtils {
public:
    // The sprite asset of money icons in texts.
    static constexpr std::string_view TextSpriteAsset = "TextSprites";

    // One coin (or else season) money: its text with the sprite after it, or the sprite alone for
    // an amount of 1 or less; any other reward its general text.
    static std::string FormatVehicleHint(const Quorvik::Engine::CostValue& value);
    static std::string TextSpriteFormat(std::string_view asset, std::string_view name);
};
