/*
 * Converts goals to and from their level-code text, applies a goal's first turn to a direction and
 * draws random turns. Both conversions scan GoalTypeMap, so a goal without an entry there has no
 * code and cannot be parsed. The random draw starts from AllTypes, which holds no mixed turns and
 * no pedestrian counts.
 */
#include "Assets/Scripts/Board/Settings/GoalType.h"

#include <algorithm>

#include "Runtime/Engine/Collections/ListExtension.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"

using namespace Quorvik::Engine;

const GoalTypeExtension::Code GoalTypeExtension::GoalTypeMap[] = {
    {GoalType::Forward, "F"},    {GoalType::Right, "R1"},       {GoalType::Right2, "R2"},
    {GoalType::Left, "L1"},      {GoalType::Left2, "L2"},       {GoalType::RightLeft, "R1L1"},
    {GoalType::LeftRight, "L1R1"}, {GoalType::N1, "N1"},        {GoalType::N2, "N2"},
    {GoalType::N3, "N3"},        {GoalType::N4, "N4"},          {GoalType::N5, "N5"},
    {GoalType::N6, "N6"},        {GoalType::N7, "N7"},          {GoalType::N8, "N8"},
    {GoalType::N9, "N9"},        {GoalType::N10, "N10"},        {GoalType::N11, "N11"},
    {GoalType::N12, "N12"},      {GoalType::N13, "N13"},        {GoalType::N14, "N14"},
    {GoalType::N15, "N15"},
};

Direction2D GoalTypeExtension::Turn(GoalType goal, Direction2D direction) {
    // Two-part goals are grouped by their first part: RightLeft rotates right, LeftRight rotates
    // left.
    switch (goal) {
        case GoalType::Right:
        case GoalType::Right2:
        case GoalType::RightLeft: return Direction2DExtension::ExtRotate(direction, Rotate2D::Right);
        case GoalType::Left:
        case GoalType::Left2:
        case GoalType::LeftRight: return Direction2DExtension::ExtRotate(direction, Rotate2D::Left);
        default: return direction;
    }
}

int32_t GoalTypeExtension::Distance(GoalType goal) {
    const auto v = static_cast<int32_t>(goal);
    // N7 is 107 and gives 7; a goal outside 101 to 115 gives 0.
    return v >= 101 && v <= 115 ? v - 100 : 0;
}

bool GoalTypeExtension::ExtTryToGoal(std::string_view text, GoalType& goal) {
    for (const Code& code : GoalTypeMap) {
        if (code.code == text) {
            goal = code.type;
            return true;
        }
    }
    // A text without an entry overwrites goal with None, so the old value does not survive a
    // failure.
    goal = GoalType::None;
    return false;
}

std::string_view GoalTypeExtension::ExtToCode(GoalType goal) {
    for (const Code& code : GoalTypeMap) {
        if (code.type == goal) return code.code;
    }
    return {};
}

std::vector<GoalType> GoalTypeExtension::AllTypes(GoalType exclude) {
    std::vector<GoalType> all{GoalType::Forward, GoalType::Right, GoalType::Right2, GoalType::Left, GoalType::Left2};
    all.erase(std::remove(all.begin(), all.end(), exclude), all.end());
    return all;
}

GoalType GoalTypeExtension::RandomTurn(GoalType exclude) {
    std::vector<GoalType> all = AllTypes(exclude);
    ListExtension::ExtShuffler(all);
    // One exclusion leaves at least four of the five entries, so front() has an element.
    return all.front();
}
