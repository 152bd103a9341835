#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Runtime/Engine/Grid/Direction2D.h"
#include "Runtime/Engine/Values/EnumUtils.h"

// A vehicle's route (its turns) or, N1..N15, how many cells a pedestrian walks.
enum class GoalType : int32_t {
    None = 0, Forward = 1, Right = 10, Right2 = 11, Left = 20, Left2 = 21, RightLeft = 30, LeftRight = 31,
    N1 = 101, N2 = 102, N3 = 103, N4 = 104, N5 = 105, N6 = 106, N7 = 107, N8 = 108, N9 = 109, N10 = 110,
    N11 = 111, N12 = 112, N13 = 113, N14 = 114, N15 = 115,
};

template <>
struct Quorvik::Engine::EnumNames<GoalType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<GoalType> Members[] = {
        {GoalType::None, "None"},   {GoalType::Forward, "Forward"},     {GoalType::Right, "Right"},
        {GoalType::Right2, "Right2"}, {GoalType::Left, "Left"},         {GoalType::Left2, "Left2"},
        {GoalType::RightLeft, "RightLeft"}, {GoalType::LeftRight, "LeftRight"}, {GoalType::N1, "N1"},
        {GoalType::N2, "N2"},       {GoalType::N3, "N3"},               {GoalType::N4, "N4"},
        {GoalType::N5, "N5"},       {GoalType::N6, "N6"},               {GoalType::N7, "N7"},
        {GoalType::N8, "N8"},       {GoalType::N9, "N9"},               {GoalType::N10, "N10"},
        {GoalType::N11, "N11"},     {GoalType::N12, "N12"},             {GoalType::N13, "N13"},
        {GoalType::N14, "N14"},     {GoalType::N15, "N15"}};
};

class GoalTypeExtension {
public:
    struct Code {
        GoalType type;
        std::string_view code;
    };
    // The level-code text of each goal.
    static const Code GoalTypeMap[];

    // The direction after the goal's first turn.
    static Quorvik::Engine::Direction2D Turn(GoalType goal, Quorvik::Engine::Direction2D direction);
    static int32_t Distance(GoalType goal);
    static bool ExtTryToGoal(std::string_view text, GoalType& goal);
    static std::string_view ExtToCode(GoalType goal);
    // Forward, Right, Right2, Left, Left2 without exclude.
    static std::vector<GoalType> AllTypes(GoalType exclude);
    // The first of AllTypes(exclude) after a uniform shuffle.
    static GoalType RandomTurn(GoalType exclude);
};
