/*
 * Lists the unlock conditions and gives each one its text name. The enum and the name table must
 * be kept in step: a new condition needs an entry in both.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// What unlocks a garage vehicle or an avatar; saved and configured by member name.
enum class AccessCondition : int32_t {
    None = 0,
    Progress = 1,
    Season = 2,
    Monthly = 3,
    Bundle = 4,
    HardmodeBasic = 5,
    HardmodeSuper = 6,
    DailyBonus = 7,
    Leaderboard = 8
};

template <>
struct Quorvik::Engine::EnumNames<AccessCondition> {
    static constexpr bool Flags = false;
    // Each text is the name used in saves and settings, so changing one breaks the match with data
    // already written.
    static constexpr EnumMember<AccessCondition> Members[] = {
        {AccessCondition::None, "None"},
        {AccessCondition::Progress, "Progress"},
        {AccessCondition::Season, "Season"},
        {AccessCondition::Monthly, "Monthly"},
        {AccessCondition::Bundle, "Bundle"},
        {AccessCondition::HardmodeBasic, "HardmodeBasic"},
        {AccessCondition::HardmodeSuper, "HardmodeSuper"},
        {AccessCondition::DailyBonus, "DailyBonus"},
        {AccessCondition::Leaderboard, "Leaderboard"}};
};
