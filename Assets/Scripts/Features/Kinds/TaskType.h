/*
 * Gives each kind of task progress a fixed number and, through EnumNames, a text name.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// The kinds of daily task progress.
enum class TaskType : int32_t {
    // The numbers are written out, so a member inserted in the middle does not shift the others.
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

template <>
struct Quorvik::Engine::EnumNames<TaskType> {
    // A value is one kind, not a set of bits: 3 means PassLevelSuperHard, not PassLevelDaily with
    // PassLevelHard.
    static constexpr bool Flags = false;
    // C++ does not list an enum's members by itself, so a new kind needs its entry here too.
    static constexpr EnumMember<TaskType> Members[] = {
        {TaskType::PassLevelMain, "PassLevelMain"},     {TaskType::PassLevelDaily, "PassLevelDaily"},
        {TaskType::PassLevelHard, "PassLevelHard"},     {TaskType::PassLevelSuperHard, "PassLevelSuperHard"},
        {TaskType::SpendCoins, "SpendCoins"},           {TaskType::EarnCoins, "EarnCoins"},
        {TaskType::SpendTickets, "SpendTickets"},       {TaskType::EarnTickets, "EarnTickets"},
        {TaskType::SpendHints, "SpendHints"},           {TaskType::EarnHints, "EarnHints"},
        {TaskType::SpendSirens, "SpendSirens"},         {TaskType::EarnSirens, "EarnSirens"},
        {TaskType::SpinFortuneWheel, "SpinFortuneWheel"}, {TaskType::EnterRace, "EnterRace"},
        {TaskType::PassCar, "PassCar"}};
};
