#pragma once

#include <functional>

#include "Runtime/Engine/Grid/Plane2D.h"
#include "Runtime/Engine/Tiles/TileMask.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// A cell's neighbour mask from a fill test over logical cells.
class TileUtils {
public:
    using Fill = std::function<bool(Vantor::Vector2Int)>;

    // The neighbour at the type's offset from a position in plane coordinates: in the fill set
    // when filled, in the clear set otherwise.
    static TileMask CheckTile(const Plane2D& plane, TileType type, Vantor::Vector2 position, const Fill& fill);
    // The 3x3 around the cell at a world position, and with extra the marker and the outer ring.
    static TileMask MaskTile(bool extra, const Plane2D& plane, Vantor::Vector3 position, const Fill& fill);
};

}  // namespace Quorvik::Engine
