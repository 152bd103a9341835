#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Math/Vector2.h"

namespace Quorvik::Engine {

// One bit per position of the 5x5 neighbourhood of a cell, named by its offset (Xn1Yp1 is one
// cell toward -x and one toward +y), plus the marker that a mask uses the outer ring.
enum class TileType : int32_t {
    None = 0,
    Xn1Yn1 = 2,
    Xo0Yn1 = 4,
    Xp1Yn1 = 8,
    Xn1Yo0 = 16,
    Xo0Yo0 = 32,
    Xp1Yo0 = 64,
    Xn1Yp1 = 128,
    Xo0Yp1 = 256,
    Xp1Yp1 = 512,
    Extra = 1024,
    Xn2Yn2 = 2048,
    Xn1Yn2 = 4096,
    Xo0Yn2 = 8192,
    Xp1Yn2 = 16384,
    Xp2Yn2 = 32768,
    Xn2Yn1 = 65536,
    Xp2Yn1 = 131072,
    Xn2Yo0 = 262144,
    Xp2Yo0 = 524288,
    Xn2Yp1 = 1048576,
    Xp2Yp1 = 2097152,
    Xn2Yp2 = 4194304,
    Xn1Yp2 = 8388608,
    Xo0Yp2 = 16777216,
    Xp1Yp2 = 33554432,
    Xp2Yp2 = 67108864,
};

constexpr TileType operator|(TileType a, TileType b) {
    return static_cast<TileType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr TileType operator&(TileType a, TileType b) {
    return static_cast<TileType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

template <>
struct EnumNames<TileType> {
    static constexpr bool Flags = true;
    static constexpr EnumMember<TileType> Members[] = {
        {TileType::None, "None"},         {TileType::Xn1Yn1, "Xn1Yn1"}, {TileType::Xo0Yn1, "Xo0Yn1"},
        {TileType::Xp1Yn1, "Xp1Yn1"},     {TileType::Xn1Yo0, "Xn1Yo0"}, {TileType::Xo0Yo0, "Xo0Yo0"},
        {TileType::Xp1Yo0, "Xp1Yo0"},     {TileType::Xn1Yp1, "Xn1Yp1"}, {TileType::Xo0Yp1, "Xo0Yp1"},
        {TileType::Xp1Yp1, "Xp1Yp1"},     {TileType::Extra, "Extra"},   {TileType::Xn2Yn2, "Xn2Yn2"},
        {TileType::Xn1Yn2, "Xn1Yn2"},     {TileType::Xo0Yn2, "Xo0Yn2"}, {TileType::Xp1Yn2, "Xp1Yn2"},
        {TileType::Xp2Yn2, "Xp2Yn2"},     {TileType::Xn2Yn1, "Xn2Yn1"}, {TileType::Xp2Yn1, "Xp2Yn1"},
        {TileType::Xn2Yo0, "Xn2Yo0"},     {TileType::Xp2Yo0, "Xp2Yo0"}, {TileType::Xn2Yp1, "Xn2Yp1"},
        {TileType::Xp2Yp1, "Xp2Yp1"},     {TileType::Xn2Yp2, "Xn2Yp2"}, {TileType::Xn1Yp2, "Xn1Yp2"},
        {TileType::Xo0Yp2, "Xo0Yp2"},     {TileType::Xp1Yp2, "Xp1Yp2"}, {TileType::Xp2Yp2, "Xp2Yp2"},
    };
};

class TileTypeExtension {
public:
    // The marker or any outer-ring bit.
    static bool ExtExtra(TileType type) { return static_cast<int32_t>(type) > 1023; }
    // The offset of one named position; (0, 0) for None, Extra, the cell itself and combinations.
    static Vantor::Vector2 ExtShift(TileType type);
};

}  // namespace Quorvik::Engine
