/*
 * Gives the ground kinds of a cell fixed numbers and text names; a new kind needs an entry in both
 * lists.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// The ground of a board cell.
enum class EnvironmentType : int32_t { None = 0, Road = 10, Grass = 11, Rail = 12 };

template <>
struct Quorvik::Engine::EnumNames<EnvironmentType> {
    // Road 10 and Grass 11 share bits, so these values cannot be combined as flags.
    static constexpr bool Flags = false;
    static constexpr EnumMember<EnvironmentType> Members[] = {{EnvironmentType::None, "None"},
                                                              {EnvironmentType::Road, "Road"},
                                                              {EnvironmentType::Grass, "Grass"},
                                                              {EnvironmentType::Rail, "Rail"}};
};
