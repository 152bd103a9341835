/*
 * Builds a cell's neighbour mask by shifting its plane position once per tile type and asking the
 * fill test about the logical cell it lands in. MaskTile works the shifts out on each call, while
 * CellMasks stores them as logical steps, so both must walk the same tile types.
 */
#include "Runtime/Engine/Tiles/TileUtils.h"

namespace Quorvik::Engine {

TileMask TileUtils::CheckTile(const Plane2D& plane, TileType type, Vantor::Vector2 position, const Fill& fill) {
    const Vantor::Vector2 shift = TileTypeExtension::ExtShift(type);
    const Vantor::Vector3 world = plane.ProjectPosition(Vantor::Vector2(position.x + shift.x, position.y + shift.y));
    // An empty fill puts the neighbour in the clear set.
    if (fill && fill(plane.LogicPosition(world))) return {type, TileType::None};
    return {TileType::None, type};
}

TileMask TileUtils::MaskTile(bool extra, const Plane2D& plane, Vantor::Vector3 position, const Fill& fill) {
    TileMask mask = extra ? TileMask(TileType::Extra) : TileMask::None;
    const Vantor::Vector2 at = plane.ProjectPosition(position);
    for (int32_t bit = 2; bit <= 512; bit <<= 1) mask = mask | CheckTile(plane, static_cast<TileType>(bit), at, fill);
    if (extra) {
        for (int32_t bit = 2048; bit <= 67108864; bit <<= 1) {
            mask = mask | CheckTile(plane, static_cast<TileType>(bit), at, fill);
        }
    }
    return mask;
}

// Nine types are added, or 25 with extra, within the 32 slots. The plane is held by reference and
// must outlive this object.
TileUtils::CellMasks::CellMasks(bool extra, const Plane2D& plane) : extra_(extra), plane_(plane) {
    const Vantor::Vector2 at = plane.ProjectPosition(plane.PhysicalPosition({0, 0}));
    const auto add = [&](int32_t bit) {
        const auto type = static_cast<TileType>(bit);
        const Vantor::Vector2 shift = TileTypeExtension::ExtShift(type);
        types_[count_] = type;
        steps_[count_] = plane.LogicPosition(plane.ProjectPosition(Vantor::Vector2(at.x + shift.x, at.y + shift.y)));
        ++count_;
    };
    for (int32_t bit = 2; bit <= 512; bit <<= 1) add(bit);
    if (extra)
        for (int32_t bit = 2048; bit <= 67108864; bit <<= 1) add(bit);
}

}  // namespace Quorvik::Engine
