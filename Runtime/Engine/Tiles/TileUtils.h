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

    // MaskTile for many cells of one plane, each neighbour's logical step worked out once: cells
    // are one unit wide, so near the origin every step of MaskTile's arithmetic (halves, signs,
    // steps of one or two) is exact and a neighbour lies the same step away from every cell.
    class CellMasks {
    public:
        CellMasks(bool extra, const Plane2D& plane);
        // What MaskTile gives at the cell's world position.
        template <typename Filled>
        TileMask Of(Vantor::Vector2Int cell, const Filled& filled) const {
            if (cell.x <= -Near || cell.x >= Near || cell.y <= -Near || cell.y >= Near)
                return MaskTile(extra_, plane_, plane_.PhysicalPosition(cell), Fill(filled));
            TileMask mask = extra_ ? TileMask(TileType::Extra) : TileMask::None;
            for (int32_t i = 0; i < count_; ++i) {
                const Vantor::Vector2Int at{cell.x + steps_[i].x, cell.y + steps_[i].y};
                mask = mask | (filled(at) ? TileMask(types_[i], TileType::None) : TileMask(TileType::None, types_[i]));
            }
            return mask;
        }

    private:
        static constexpr int32_t Near = 1 << 20;
        bool extra_;
        const Plane2D& plane_;
        int32_t count_ = 0;
        TileType types_[32]{};
        Vantor::Vector2Int steps_[32]{};
    };
};

}  // namespace Quorvik::Engine
