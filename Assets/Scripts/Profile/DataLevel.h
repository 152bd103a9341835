#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Engine/Values/MoneyValue.h"

// The saved record of the level being played. On load only the number and type are used.
struct DataLevel {
    int32_t number = 0;
    // The level type's member name.
    std::string type;
    // Moves left.
    int32_t left = 0;
    Quorvik::Engine::MoneyValue coins;
};
