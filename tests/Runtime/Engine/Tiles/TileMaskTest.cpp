/*
 * Checks how tile masks are computed, printed, compared and combined. A mask has a filled side and
 * a clear side, each a set of bits for positions around a cell, and one mask includes another when
 * it meets the demands on both sides. MaskTile works from a physical position and a fill function;
 * the last test holds CellMasks, which works from cell coordinates, to the same results.
 */
#include <gtest/gtest.h>

#include <set>

#include "Runtime/Engine/Tiles/TileUtils.h"

using namespace Quorvik::Engine;

namespace {
const Plane2D& Board() { return Plane2D::QuadrantIV::CellY(); }

// The cell goes through its physical position because that is what MaskTile takes; the fill is
// true just for the listed cells.
TileMask Computed(bool extra, std::set<std::pair<int, int>> filled, Vantor::Vector2Int cell = {0, 0}) {
    return TileUtils::MaskTile(extra, Board(), Board().PhysicalPosition(cell), [filled](Vantor::Vector2Int at) {
        return filled.count({at.x, at.y}) != 0;
    });
}
}  // namespace

TEST(TileMaskTest, ShiftsOfNamedPositionsOnly) {
    EXPECT_EQ(TileTypeExtension::ExtShift(TileType::Xp2Yn1), Vantor::Vector2(2, -1));
    EXPECT_EQ(TileTypeExtension::ExtShift(TileType::Xn1Yp1), Vantor::Vector2(-1, 1));
    EXPECT_EQ(TileTypeExtension::ExtShift(TileType::Xo0Yo0), Vantor::Vector2(0, 0));
    EXPECT_EQ(TileTypeExtension::ExtShift(TileType::Extra), Vantor::Vector2(0, 0));
    // Two bits together name no single position, so the shift falls back to zero.
    EXPECT_EQ(TileTypeExtension::ExtShift(static_cast<TileType>(2 | 4)), Vantor::Vector2(0, 0));
    EXPECT_TRUE(TileTypeExtension::ExtExtra(TileType::Extra));
    EXPECT_FALSE(TileTypeExtension::ExtExtra(TileType::Xp1Yp1));
}

TEST(TileMaskTest, LoneFilledCellPrintsItsNeighbourhood) {
    const TileMask mask = Computed(false, {{0, 0}});
    // Five rows of five signs: X is filled, O is empty and a dash was not examined. The dash
    // before the next Y is a separator, so the lone cell stands in the middle of row Y3.
    EXPECT_EQ(mask.ToString(), "Mask-Y5=------Y4=-OOO--Y3=-OXO--Y2=-OOO--Y1=-----");
    EXPECT_TRUE(mask.Include(TileMask::None));
    EXPECT_TRUE(TileMask::None.Include(TileMask::None));
    EXPECT_TRUE(mask.Include(TileMask(TileType::Xo0Yo0, TileType::None)));
    EXPECT_FALSE(Computed(false, {}).Include(TileMask(TileType::Xo0Yo0, TileType::None)));
}

TEST(TileMaskTest, ExtraExaminesTheOuterRing) {
    const TileMask inner = Computed(false, {{0, 0}, {2, 0}});
    const TileMask outer = Computed(true, {{0, 0}, {2, 0}});
    EXPECT_TRUE(outer.Extra());
    EXPECT_FALSE(inner.Extra());
    const TileMask wantsRightTwo(TileType::Extra | TileType::Xp2Yo0, TileType::None);
    EXPECT_FALSE(inner.Include(wantsRightTwo));
    // Exactly one of the two sides holds the far-right cell, whichever way the plane faces.
    const int bit = static_cast<int>(TileType::Xp2Yo0) | static_cast<int>(TileType::Xn2Yo0);
    EXPECT_NE(static_cast<int>(outer.fillType) & bit, 0);
    // No position may be both filled and clear. The bit 1024 is left out of the check, as it marks
    // the examined ring and not a position.
    EXPECT_EQ((static_cast<int>(outer.fillType) & static_cast<int>(outer.clearType)) & ~1024, 0);
}

TEST(TileMaskTest, EqualityHashAndUnion) {
    const TileMask a(TileType::Xo0Yo0, TileType::Xo0Yp1);
    const TileMask b(TileType::Xo0Yp1, TileType::None);
    EXPECT_EQ(a | b, TileMask(TileType::Xo0Yo0 | TileType::Xo0Yp1, TileType::Xo0Yp1));
    EXPECT_EQ(a, TileMask(TileType::Xo0Yo0, TileType::Xo0Yp1));
    EXPECT_NE(a, b);
    // Worked out: 1234 * 42 + 32 is 51860, and that times 42 plus 256 is 2178376; 32 and 256 are
    // the bits of Xo0Yo0 and Xo0Yp1.
    EXPECT_EQ(a.GetHashCode(), static_cast<int32_t>((1234u * 42u + 32u) * 42u + 256u));
}

// Masks worked out from each neighbour's step agree with MaskTile on every shared plane, for
// cells near the origin, far out and past the range the steps hold for.
TEST(TileMaskTest, CellMasksAgreeWithMaskTileOnEveryPlane) {
    const Plane2D* planes[] = {&Plane2D::QuadrantIV::NodeY(), &Plane2D::QuadrantIV::NodeZ(), &Plane2D::QuadrantIV::NodeX(),
                               &Plane2D::QuadrantIV::CellY(), &Plane2D::QuadrantIV::CellZ(), &Plane2D::QuadrantIV::CellX()};
    const Vantor::Vector2Int cells[] = {{0, 0},       {3, -7},      {-40, 12},         {(1 << 20) - 1, -((1 << 20) - 1)},
                                        {1 << 20, 2}, {-5, -(1 << 21)}, {(1 << 24) + 1, 3}};
    // A fill with no pattern a step could hide behind.
    const auto filled = [](Vantor::Vector2Int at) { return ((at.x * 7 + at.y * 13) & 5) != 0; };
    for (const Plane2D* plane : planes) {
        for (const bool extra : {false, true}) {
            const TileUtils::CellMasks masks(extra, *plane);
            for (const Vantor::Vector2Int cell : cells) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(plane->Axis()) << " " << static_cast<int>(plane->Snap())
                                                << " extra " << extra << " at " << cell.x << ", " << cell.y);
                EXPECT_EQ(masks.Of(cell, filled), TileUtils::MaskTile(extra, *plane, plane->PhysicalPosition(cell), filled));
            }
        }
    }
}
