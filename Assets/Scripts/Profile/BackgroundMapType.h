/*
 * Names the lobby map styles and gives EnumUtils their member texts, so a member added to the enum
 * needs its entry in Members too.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// The lobby map: New shows the scrolling map.
enum class BackgroundMapType : int32_t { Old = 0, New = 1 };

template <>
struct Quorvik::Engine::EnumNames<BackgroundMapType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<BackgroundMapType> Members[] = {{BackgroundMapType::Old, "Old"},
                                                                {BackgroundMapType::New, "New"}};
};
