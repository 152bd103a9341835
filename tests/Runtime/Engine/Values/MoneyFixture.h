#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/Values/CurrencyValue.h"

namespace Quorvik::Engine::Testing {

// The game's money enumeration in ascending order of its values, as the profile registers it.
inline void RegisterMoneyType(const std::vector<std::string>& endless = {}) {
    CurrencyValue::Register("None",
                            {"None", "Coins", "Tickets", "Cups", "Hints", "Sirens", "Season", "Monthly", "Hard", "Ads", "Vehicle"},
                            endless);
}

}  // namespace Quorvik::Engine::Testing
