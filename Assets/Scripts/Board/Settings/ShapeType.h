#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// Road shapes: V and H straights, X the crossing, TU..LL the old junctions, RV/RH a road crossed
// by a rail.
enum class ShapeType : int32_t {
    None = 0, V = 1, H = 2, X = 3, CV = 4, CH = 5, TU = 6, TD = 7, TR = 8, TL = 9,
    LU = 10, LD = 11, LR = 12, LL = 13, RV = 14, RH = 15,
};

template <>
struct Quorvik::Engine::EnumNames<ShapeType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<ShapeType> Members[] = {
        {ShapeType::None, "None"}, {ShapeType::V, "V"},   {ShapeType::H, "H"},   {ShapeType::X, "X"},
        {ShapeType::CV, "CV"},     {ShapeType::CH, "CH"}, {ShapeType::TU, "TU"}, {ShapeType::TD, "TD"},
        {ShapeType::TR, "TR"},     {ShapeType::TL, "TL"}, {ShapeType::LU, "LU"}, {ShapeType::LD, "LD"},
        {ShapeType::LR, "LR"},     {ShapeType::LL, "LL"}, {ShapeType::RV, "RV"}, {ShapeType::RH, "RH"}};
};

class ShapeTypeExtension {
public:
    static bool IsEmpty(ShapeType shape) { return shape == ShapeType::None; }
    static bool HasRail(ShapeType shape) { return shape == ShapeType::RV || shape == ShapeType::RH; }
    static bool IsUnique(ShapeType shape) { return static_cast<int32_t>(shape) > 3; }
    static bool IsLegacy(ShapeType shape) {
        return static_cast<int32_t>(shape) >= 6 && static_cast<int32_t>(shape) <= 13;
    }
    // The road and the rail of a crossing shape; any other shape warns and gives None.
    static ShapeType ToRoadShape(ShapeType shape);
    static ShapeType ToRailShape(ShapeType shape);
};
