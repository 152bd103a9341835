/*
 * Checks the mapping between integer board cells and world positions on planes perpendicular to
 * the X, Y or Z axis. A Plane2D joins an axis, a snap mode and a pivot; Preset picks one by index
 * so that case tables can name it, while Utils2D does the projections for a bare axis. Axis, snap
 * and pivot values outside their enum are covered too: the calls answer with zeros, except that
 * setting a depth on a bad axis returns the vector unchanged.
 */
#include "Runtime/Engine/Grid/AxisExtension.h"
#include "Runtime/Engine/Grid/Plane2D.h"
#include "Runtime/Engine/Grid/Utils2D.h"

#include <gtest/gtest.h>

using namespace Quorvik::Engine;
using Vantor::Vector2;
using Vantor::Vector2Int;
using Vantor::Vector3;

namespace {

// Compares with == and no tolerance, which works because the expected coordinates are whole
// numbers or halves that a float holds exactly. A negated zero still equals 0, so flipping an axis
// at the origin passes.
void ExpectExact(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
    EXPECT_EQ(actual.z, expected.z) << what;
}

// Any index outside 0 to 4 lands on NodeX, so a mistyped plane number in a table tests that plane
// instead of failing.
const Plane2D& Preset(int i) {
    switch (i) {
        case 0: return Plane2D::QuadrantIV::CellY();
        case 1: return Plane2D::QuadrantIV::NodeY();
        case 2: return Plane2D::QuadrantIV::CellZ();
        case 3: return Plane2D::QuadrantIV::NodeZ();
        case 4: return Plane2D::QuadrantIV::CellX();
        default: return Plane2D::QuadrantIV::NodeX();
    }
}

}  // namespace

// A cell plane adds half a unit to the index and a node plane does not, and the LeftUp pivot
// negates the second axis. Logic (3,2) is therefore (3.5, 0, -2.5) on CellY but (3, 0, -2) on
// NodeY. On the X planes the first logic coordinate runs along world z.
TEST(Plane2DTest, CellCentres) {
    struct Case {
        int plane;
        Vector2Int logic;
        Vector3 world;
    };
    const Case cases[] = {
        {0, {0, 0}, {0.5f, 0, -0.5f}}, {0, {3, 2}, {3.5f, 0, -2.5f}}, {0, {-1, -1}, {-0.5f, 0, 0.5f}},
        {1, {3, 2}, {3, 0, -2}},       {2, {3, 2}, {3.5f, -2.5f, 0}},  {3, {3, 2}, {3, -2, 0}},
        {4, {3, 2}, {0, -2.5f, 3.5f}}, {5, {3, 2}, {0, -2, 3}},
    };
    for (const Case& c : cases) {
        ExpectExact(Preset(c.plane).PhysicalPosition(c.logic), c.world,
                    "plane " + std::to_string(c.plane) + " logic " + std::to_string(c.logic.x) + "," + std::to_string(c.logic.y));
    }
    // Other pivots flip the other plane axis.
    ExpectExact(Plane2D(Axis::Y, Snap2D::Cell, Pivot2D::LeftDown).PhysicalPosition({3, 2}), {3.5f, 0, 2.5f}, "LeftDown");
    ExpectExact(Plane2D(Axis::Y, Snap2D::Cell, Pivot2D::RightDown).PhysicalPosition({3, 2}), {-3.5f, 0, 2.5f}, "RightDown");
    ExpectExact(Plane2D(Axis::Y, Snap2D::Cell, Pivot2D::RightUp).PhysicalPosition({3, 2}), {-3.5f, 0, -2.5f}, "RightUp");
    // An unknown snap mode or axis gives the zero vector rather than a partly computed position.
    ExpectExact(Plane2D(Axis::Y, static_cast<Snap2D>(5), Pivot2D::LeftUp).PhysicalPosition({3, 2}), {0, 0, 0}, "bad snap");
    ExpectExact(Plane2D(static_cast<Axis>(5), Snap2D::Cell, Pivot2D::LeftUp).PhysicalPosition({3, 2}), {0, 0, 0}, "bad axis");
}

// The border cases agree with rounding (coordinate - 0.5) half to even: 1.0 gives 0.5 and cell 0,
// 2.0 gives 1.5 and cell 2, -1.0 gives -1.5 and cell -2. Node planes round the coordinate itself,
// so 0.5 goes to 0 and 1.5 to 2.
TEST(Plane2DTest, WorldToCell) {
    struct Case {
        int plane;
        Vector3 world;
        Vector2Int logic;
    };
    const Case cases[] = {
        {0, {2.3f, 7, -4.9f}, {2, 4}},  // the height is ignored
        {0, {1.0f, 0, -0.5f}, {0, 0}},  // a border goes to the even cell
        {0, {2.0f, 0, -0.5f}, {2, 0}},
        {0, {3.0f, 0, -0.5f}, {2, 0}},
        {0, {0.0f, 0, -0.5f}, {0, 0}},
        {0, {-1.0f, 0, -0.5f}, {-2, 0}},
        {0, {0.999f, 0, -1.001f}, {0, 1}},
        {0, {1e12f, 0, 0}, {INT32_MAX, 0}},  // beyond the integer range: held at its end
        {1, {0.5f, 0, 0}, {0, 0}},
        {1, {1.5f, 0, 0}, {2, 0}},
        {1, {2.6f, 0, -3.4f}, {3, 3}},
        {4, {9, -2.5f, 3.5f}, {3, 2}},
    };
    for (const Case& c : cases) {
        const Vector2Int logic = Preset(c.plane).LogicPosition(c.world);
        EXPECT_EQ(logic.x, c.logic.x) << "plane " << c.plane << " x " << c.world.x << " z " << c.world.z;
        EXPECT_EQ(logic.y, c.logic.y) << "plane " << c.plane << " x " << c.world.x << " z " << c.world.z;
    }
    // Snapping goes to the centre of the containing cell and drops the height: cell (2,4) lies at
    // (2.5, 0, -4.5).
    ExpectExact(Plane2D::QuadrantIV::CellY().SnapPosition({2.3f, 7, -4.9f}), {2.5f, 0, -4.5f}, "snap");
}

TEST(Plane2DTest, WorldToCellRoundTripsEveryCellOfTheBoard) {
    const Plane2D& plane = Plane2D::QuadrantIV::CellY();
    for (int32_t y = -50; y < 50; ++y) {
        for (int32_t x = -50; x < 50; ++x) {
            // A cell centre is half a unit away from each border, so the tie rule plays no part
            // here. Negative indices are included because truncation toward zero would break only
            // those.
            const Vector2Int back = plane.LogicPosition(plane.PhysicalPosition({x, y}));
            ASSERT_EQ(back.x, x);
            ASSERT_EQ(back.y, y);
        }
    }
}

TEST(Plane2DTest, DirectionPositionStepsTowardPlusVForUp) {
    const Plane2D leftUp(Axis::Y, Snap2D::Cell, Pivot2D::LeftUp);
    const Plane2D leftDown(Axis::Y, Snap2D::Cell, Pivot2D::LeftDown);
    // With LeftUp the row index grows downward, so two Ups take y from 5 to 3 and Right takes x to
    // 6. LeftDown counts rows upward, and the same steps end at y 7.
    const Vector2Int up = leftUp.DirectionPosition({5, 5}, {Direction2D::Up, Direction2D::Up, Direction2D::Right});
    EXPECT_EQ(up, Vector2Int(6, 3));
    EXPECT_EQ(leftDown.DirectionPosition({5, 5}, {Direction2D::Up, Direction2D::Up, Direction2D::Right}), Vector2Int(6, 7));
    EXPECT_EQ(leftUp.DirectionPosition({5, 5}, {}), Vector2Int(5, 5));
    // An unknown direction adds no step, just like an empty list.
    EXPECT_EQ(leftUp.DirectionPosition({5, 5}, {static_cast<Direction2D>(9)}), Vector2Int(5, 5));
    // On the board, Up points to world +z.
    const Vector3 from = leftUp.PhysicalPosition({5, 5});
    const Vector3 to = leftUp.PhysicalPosition(leftUp.DirectionPosition({5, 5}, {Direction2D::Up}));
    EXPECT_GT(to.z, from.z);
}

TEST(Plane2DTest, ProjectionsSizesAndDepths) {
    const Vector3 v(1, 2, 3);
    struct Case {
        Axis axis;
        Vector2 project;
        Vector3 world;
        float depth;
        Vector3 normal;
    };
    const Case cases[] = {
        {Axis::Y, {1, 3}, {1, 0, 3}, 2, {0, 1, 0}},
        {Axis::X, {3, 2}, {0, 2, 3}, 1, {1, 0, 0}},
        {Axis::Z, {1, 2}, {1, 2, 0}, 3, {0, 0, -1}},
        {static_cast<Axis>(7), {0, 0}, {0, 0, 0}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::string what = "axis " + std::to_string(static_cast<int>(c.axis));
        const Vector2 project = Utils2D::ProjectPosition(c.axis, v);
        EXPECT_EQ(project.x, c.project.x) << what;
        EXPECT_EQ(project.y, c.project.y) << what;
        ExpectExact(Utils2D::ProjectPosition(c.axis, c.project), c.world, what);
        EXPECT_EQ(Utils2D::DepthPosition(c.axis, v), c.depth) << what;
        ExpectExact(Utils2D::LookUpward(c.axis), c.normal, what);
    }
    ExpectExact(Utils2D::ProjectSize(Axis::Y, Vector2(-2, 3)), {2, 0, 3}, "size 2D");
    // Sizes lose their sign as well as the axis: on X the pair is (z, y), so (-1,-2,-3) becomes
    // (3,2).
    const Vector2 size = Utils2D::ProjectSize(Axis::X, Vector3(-1, -2, -3));
    EXPECT_EQ(size.x, 3);
    EXPECT_EQ(size.y, 2);
    ExpectExact(Plane2D::QuadrantIV::CellZ().ProjectSize(-1.5f), {1.5f, 1.5f, 0}, "size number");
    // Only the coordinate along the axis is replaced, the other two stay. The vector overload
    // takes that same coordinate from its second argument, here x = 7.
    ExpectExact(Utils2D::DepthPosition(Axis::Y, v, 9.0f), {1, 9, 3}, "depth number");
    ExpectExact(Plane2D::QuadrantIV::CellX().DepthPosition(v, Vector3(7, 8, 9)), {7, 2, 3}, "depth vector");
    ExpectExact(Utils2D::DepthPosition(static_cast<Axis>(7), v, 9.0f), v, "depth bad axis");
}

// The first result is the corner with the smallest world coordinates, not the smallest indices.
// Under LeftUp row 3 lies below row 0, so (0,0) and (2,3) become (0,3) and (2,0): the corners may
// be recombined, not just swapped.
TEST(Plane2DTest, MinMaxOrdersCornersForThePivot) {
    const std::pair<Vector2Int, Vector2Int> corners{{0, 0}, {2, 3}};
    struct Case {
        Pivot2D pivot;
        Vector2Int min, max;
    };
    const Case cases[] = {
        {Pivot2D::LeftDown, {0, 0}, {2, 3}},  {Pivot2D::LeftUp, {0, 3}, {2, 0}},
        {Pivot2D::RightDown, {2, 0}, {0, 3}}, {Pivot2D::RightUp, {2, 3}, {0, 0}},
        {static_cast<Pivot2D>(8), {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const auto ordered = Plane2D(Axis::Y, Snap2D::Cell, c.pivot).MinMaxPosition(corners);
        EXPECT_EQ(ordered.first, c.min) << static_cast<int>(c.pivot);
        EXPECT_EQ(ordered.second, c.max) << static_cast<int>(c.pivot);
    }
}
