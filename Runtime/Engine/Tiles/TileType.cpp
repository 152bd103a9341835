/*
 * Translates a single neighbourhood bit into its cell offset, so that code holding a TileType can
 * find the neighbour it stands for.
 */
#include "Runtime/Engine/Tiles/TileType.h"

namespace Quorvik::Engine {

Vantor::Vector2 TileTypeExtension::ExtShift(TileType type) {
    // Whole values are matched, not bits: Xn2Yp1 gives (-2, 1), but 4 | 32 = 36 matches no case. A
    // combined set has to be split into single bits first.
    switch (type) {
        case TileType::Xn1Yn1: return {-1, -1};
        case TileType::Xo0Yn1: return {0, -1};
        case TileType::Xp1Yn1: return {1, -1};
        case TileType::Xn1Yo0: return {-1, 0};
        case TileType::Xp1Yo0: return {1, 0};
        case TileType::Xn1Yp1: return {-1, 1};
        case TileType::Xo0Yp1: return {0, 1};
        case TileType::Xp1Yp1: return {1, 1};
        case TileType::Xn2Yn2: return {-2, -2};
        case TileType::Xn1Yn2: return {-1, -2};
        case TileType::Xo0Yn2: return {0, -2};
        case TileType::Xp1Yn2: return {1, -2};
        case TileType::Xp2Yn2: return {2, -2};
        case TileType::Xn2Yn1: return {-2, -1};
        case TileType::Xp2Yn1: return {2, -1};
        case TileType::Xn2Yo0: return {-2, 0};
        case TileType::Xp2Yo0: return {2, 0};
        case TileType::Xn2Yp1: return {-2, 1};
        case TileType::Xp2Yp1: return {2, 1};
        case TileType::Xn2Yp2: return {-2, 2};
        case TileType::Xn1Yp2: return {-1, 2};
        case TileType::Xo0Yp2: return {0, 2};
        case TileType::Xp1Yp2: return {1, 2};
        case TileType::Xp2Yp2: return {2, 2};
        // A position added to the enum without a case here would land on the cell itself.
        default: return {0, 0};
    }
}

}  // namespace Quorvik::Engine
