/*
 * Numbers the grid directions clockwise from up, so a value is also its count of quarter turns,
 * and lists their names for the enum utilities.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

// A direction on a grid.
enum class Direction2D : int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };

template <>
struct EnumNames<Direction2D> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<Direction2D> Members[] = {
        {Direction2D::Up, "Up"}, {Direction2D::Right, "Right"}, {Direction2D::Down, "Down"}, {Direction2D::Left, "Left"}};
};

}  // namespace Quorvik::Engine
