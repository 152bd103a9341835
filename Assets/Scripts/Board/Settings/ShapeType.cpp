/*
 * Splits a crossing shape into its road or its rail through one shared helper, which both
 * conversions call with their own pair of results.
 */
#include "Assets/Scripts/Board/Settings/ShapeType.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"

using namespace Quorvik::Engine;

namespace {
ShapeType Convert(ShapeType shape, ShapeType rv, ShapeType rh, const char* kind) {
    if (shape == ShapeType::RV) return rv;
    if (shape == ShapeType::RH) return rh;
    if (auto* log = Dev::Log()) {
        log->Warning("ShapeTypeExtension", "Unable to convert " + EnumUtils::Name(shape) + " shape to " + kind + " shape");
    }
    return ShapeType::None;
}
}  // namespace

ShapeType ShapeTypeExtension::ToRoadShape(ShapeType shape) { return Convert(shape, ShapeType::V, ShapeType::H, "road"); }
// The rail lies across the road, so the pair is swapped: RV gives H here but V above.
ShapeType ShapeTypeExtension::ToRailShape(ShapeType shape) { return Convert(shape, ShapeType::H, ShapeType::V, "rail"); }
