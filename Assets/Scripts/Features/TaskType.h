/*
 * Gives each kind of task progress a fixed number, so that reordering the names leaves the values
 * stored in settings unchanged.
 */
#pragma once

#include <cstdint>

// The kinds of daily task progress.
enum class TaskType : int32_t {
    PassLevelMain = 0,
    PassLevelDaily = 1,
    PassLevelHard = 2,
    PassLevelSuperHard = 3,
    SpendCoins = 4,
    EarnCoins = 5,
    SpendTickets = 6,
    EarnTickets = 7,
    SpendHints = 8,
    EarnHints = 9,
    SpendSirens = 10,
    EarnSirens = 11,
    SpinFortuneWheel = 12,
    EnterRace = 13,
    PassCar = 14,
};
