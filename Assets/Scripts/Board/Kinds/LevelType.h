/*
 * Defines the level tracks, the table that ties each to its name, and tests that group them.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// The track a level belongs to; saved by member name.
enum class LevelType : int32_t { Progress = 0, Monthly = 1, HardmodeBasic = 2, HardmodeSuper = 3 };

template <>
struct Quorvik::Engine::EnumNames<LevelType> {
    static constexpr bool Flags = false;
    // A new track needs its row here, and a name already in use must stay as it is, because saves
    // hold the name and not the number.
    static constexpr EnumMember<LevelType> Members[] = {{LevelType::Progress, "Progress"},
                                                        {LevelType::Monthly, "Monthly"},
                                                        {LevelType::HardmodeBasic, "HardmodeBasic"},
                                                        {LevelType::HardmodeSuper, "HardmodeSuper"}};
};

class LevelTypeExtension {
public:
    static bool IsHardmode(LevelType type) { return type == LevelType::HardmodeBasic || type == LevelType::HardmodeSuper; }
    static bool IsMonthly(LevelType type) { return type == LevelType::Monthly; }
};
