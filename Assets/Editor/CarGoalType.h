#pragma once

#include <cstdint>

// The goals the editor offers a car; the numbers are the game's goal numbers.
enum class CarGoalType : int32_t {
    Forward = 1,
    Right = 10,
    Right2 = 11,
    Left = 20,
    Left2 = 21,
    RightLeft = 30,
    LeftRight = 31,
};
