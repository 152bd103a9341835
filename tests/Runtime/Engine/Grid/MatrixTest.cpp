/*
 * Checks a two-dimensional frame of cells and what is built on it: index arithmetic, the rules for
 * positions beyond the edges, sparse element storage and a grid in world space. A position is
 * first put through the field rule, then taken relative to the frame's zero corner and turned into
 * a row by row index, which finds the stored element. Many cases sit just past an edge or use an
 * empty frame, where a wrong index would reach a neighbouring cell. Tests that read the log
 * install a shared sink and remove it again.
 */
#include "Runtime/Engine/Grid/Field2DExtension.h"
#include "Runtime/Engine/Grid/Grid2D.h"
#include "Runtime/Engine/Grid/Matrix2D.h"
#include "Runtime/Engine/Values/ValueLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvik::Engine;
using Vantor::Vector2Int;
using Vantor::Vector3;

TEST(Matrix2DTest, FrameCornersAndCount) {
    struct Case {
        Vector2Int size;
        bool centre;
        Vector2Int storedSize, zero, one;
        int32_t count;
    };
    // Centring puts zero at minus half the size, with integer division, and one at zero + size -
    // 1. For 5 that gives -2 to 2, for 4 it gives -2 to 1. A negative side is stored as 0, which
    // leaves one just below zero and the count at 0.
    const Case cases[] = {
        {{100, 100}, true, {100, 100}, {-50, -50}, {49, 49}, 10000},
        {{5, 5}, true, {5, 5}, {-2, -2}, {2, 2}, 25},
        {{5, 4}, true, {5, 4}, {-2, -2}, {2, 1}, 20},
        {{4, 4}, true, {4, 4}, {-2, -2}, {1, 1}, 16},
        {{-3, 2}, false, {0, 2}, {0, 0}, {-1, 1}, 0},
        {{-3, 2}, true, {0, 2}, {1, -1}, {0, 0}, 0},  // offset from the size as given
    };
    for (const Case& c : cases) {
        const Matrix2D<> matrix(c.size, c.centre);
        EXPECT_EQ(matrix.Size(), c.storedSize) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(matrix.Zero(), c.zero) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(matrix.One(), c.one) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(matrix.Count(), c.count) << c.size.x << "x" << c.size.y;
    }
    EXPECT_EQ(Matrix2D<>::Empty().Count(), 0);
    // With no cells, a clamp to count - 1 would give -1; the result is 0 instead.
    EXPECT_EQ(Matrix2D<>({-3, 2}, false).Clamp(7), 0);
}

TEST(Matrix2DTest, IndexPositions) {
    // This constructor takes the zero corner itself: one is (-1 + 4 - 1, -1 + 3 - 1) = (2, 1).
    const Matrix2D<> matrix({4, 3}, Vector2Int(-1, -1));
    EXPECT_EQ(matrix.One(), Vector2Int(2, 1));
    EXPECT_EQ(matrix.Count(), 12);
    struct Case {
        Vector2Int logic;
        int32_t index;
        bool inside;
    };
    // The index is (x + 1) + (y + 1) * 4, so (0, 0) gives 1 + 4 = 5. Only positions left, right or
    // above turn into -1. Below the frame the sum is returned as it is, 1 + 3 * 4 = 13, so a check
    // for a negative index alone does not prove that a position is inside.
    const Case cases[] = {
        {{-1, -1}, 0, true}, {{0, 0}, 5, true},     {{2, 1}, 11, true},   {{2, -1}, 3, true},
        {{-2, 0}, -1, false},  // left of the frame
        {{0, -2}, -1, false},  // above it
        {{3, 0}, -1, false},   // right of it: refused, not the first cell of the next row
        {{3, 1}, -1, false},
        {{0, 2}, 13, false},   // below it: an index past the last cell
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matrix.IndexPosition(c.logic), c.index) << c.logic.x << "," << c.logic.y;
        EXPECT_EQ(matrix.Inside(c.logic), c.inside) << c.logic.x << "," << c.logic.y;
    }
    struct Back {
        int32_t index;
        Vector2Int logic;
    };
    // Index 5 is column 1 of row 1, hence (0, 0). A negative index gives the fixed position (-1,
    // -1), which is a real cell of this frame, so the result cannot be read as a sign of failure.
    const Back backs[] = {{5, {0, 0}}, {0, {-1, -1}}, {11, {2, 1}}, {-3, {-1, -1}}, {-1, {-1, -1}}};
    for (const Back& b : backs) {
        EXPECT_EQ(matrix.LogicalPosition(b.index), b.logic) << b.index;
    }
    // Every cell converts to its index and back.
    for (int32_t i = 0; i < matrix.Count(); ++i) {
        EXPECT_EQ(matrix.IndexPosition(matrix.LogicalPosition(i)), i);
    }
    // A zero width cannot be divided by, so this case needs its own answer.
    EXPECT_EQ(Matrix2D<>({0, 3}, false).LogicalPosition(2), Vector2Int(-1, -1));  // width 0: no cell
}

TEST(Matrix2DTest, FieldRules) {
    const Matrix2D<> frame({4, 3}, Vector2Int(0, 0));
    struct Case {
        Field2D field;
        Vector2Int in, out;
    };
    // Repeat has to correct the sign of the C++ remainder: -9 % 4 is -1, and adding 4 gives column
    // 3. Clamp treats each coordinate by itself, None passes the position through, and an unknown
    // rule gives (0, 0).
    const Case cases[] = {
        {Field2D::Repeat, {-1, -1}, {3, 2}}, {Field2D::Repeat, {9, 3}, {1, 0}},  {Field2D::Repeat, {-9, -7}, {3, 2}},
        {Field2D::Clamp, {-1, 5}, {0, 2}},   {Field2D::Clamp, {7, -7}, {3, 0}},  {Field2D::None, {-9, 9}, {-9, 9}},
        {static_cast<Field2D>(5), {1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Field2DExtension::ExtPosition(c.field, frame, c.in), c.out)
            << static_cast<int>(c.field) << " " << c.in.x << "," << c.in.y;
    }
    struct Index {
        Field2D field;
        int32_t in, out;
    };
    // Flat indexes follow the same rules over the 12 cells: 25 wraps to 1, -1 to 11, and 40 is
    // clamped to 11.
    const Index indexes[] = {{Field2D::Clamp, -4, 0}, {Field2D::Clamp, 40, 11}, {Field2D::Repeat, -1, 11},
                             {Field2D::Repeat, 25, 1}, {Field2D::None, 40, 40},  {static_cast<Field2D>(5), 3, 0}};
    for (const Index& c : indexes) {
        EXPECT_EQ(Field2DExtension::ExtPosition(c.field, frame, c.in), c.out) << static_cast<int>(c.field) << " " << c.in;
    }
    // An empty frame answers with its zero corner, although no cell lies there, so the result
    // still needs a bounds check.
    const Matrix2D<> empty({0, 0}, Vector2Int(2, 3));
    EXPECT_EQ(empty.Repeat(5), 0);
    EXPECT_EQ(empty.Repeat(Vector2Int(7, 7)), Vector2Int(2, 3));
    EXPECT_EQ(empty.Clamp(Vector2Int(7, 7)), Vector2Int(2, 3));
}

TEST(Matrix2DElementsTest, SparseStorageKeepsFirstWriteOrder) {
    Matrix2D<std::string> matrix({4, 3}, Vector2Int(0, 0));
    matrix.Set(7, "seven");
    matrix.Set(3, "three");
    matrix.Set(5, "five");
    matrix.Set(7, "SEVEN");  // replaced in place
    // The order is that of the first writes, not of the cell indexes, and a second write to cell 7
    // keeps its place.
    EXPECT_EQ(matrix.SliceElements(), (std::vector<std::string>{"SEVEN", "three", "five"}));
    int32_t index = 0;
    EXPECT_TRUE(matrix.FindElement([](const std::string& s) { return s == "five"; }, index));
    // This is the place in the stored list, not the cell: "five" sits in cell 5 but was the third
    // one stored.
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(matrix.FindElement([](const std::string& s) { return s.empty(); }, index));
    EXPECT_EQ(index, -1);
    // Column 3 of row 1 is index 3 + 1 * 4 = 7.
    EXPECT_EQ(matrix[Vector2Int(3, 1)], "SEVEN");
    EXPECT_EQ(matrix[4], "");

    std::string element = "x";
    EXPECT_TRUE(matrix.TryElement(4, element));  // inside, never written: the default
    EXPECT_EQ(element, "");
    // 12 is the first index past the last cell. A refusal also resets the output, so a caller's
    // earlier value does not survive.
    for (int32_t refused : {-1, 12, 40}) {
        element = "x";
        EXPECT_FALSE(matrix.TryElement(refused, element)) << refused;
        EXPECT_EQ(element, "") << refused;
    }
}

TEST(Matrix2DElementsTest, PositionsOutsideTheFrameNeverReachACell) {
    Matrix2D<int> matrix({4, 3}, Vector2Int(0, 0));
    matrix.Set(Vector2Int(0, 1), 42);  // flat index 4
    int element = -1;
    // Right of the last column: would be index 4 if it wrapped into the next row.
    EXPECT_FALSE(matrix.TryElement(Vector2Int(4, 0), element));
    // The -1 from before the call is gone: the refused lookup wrote the default.
    EXPECT_EQ(element, 0);
    EXPECT_EQ(matrix[Vector2Int(4, 0)], 0);
    // Writes outside the frame store nothing.
    std::vector<std::string> errors;
    ValueLog::SetSink([&](Vantor::LogType, const std::string&, const std::string& text) { errors.push_back(text); });
    matrix.Set(Vector2Int(4, 0), 7);
    // This position has index 0 + 3 * 4 = 12, which is not negative and is caught only by
    // comparing it with the count.
    matrix.Set(Vector2Int(0, 3), 7);
    matrix.Set(Vector2Int(-1, 0), 7);
    ValueLog::SetSink(nullptr);
    EXPECT_EQ(matrix.SliceElements(), std::vector<int>{42});
    EXPECT_EQ(matrix[Vector2Int(0, 1)], 42);
    // Asserted, since the next line reads the first entry.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Check logic write outside matrix index:<-1>");
}

TEST(Matrix2DElementsTest, EmptyFrameHoldsNothing) {
    // One zero side is enough to leave no cells, so even index 0 is refused.
    Matrix2D<int> matrix({0, 5}, Vector2Int(0, 0));
    int element = 9;
    EXPECT_FALSE(matrix.TryElement(0, element));
    EXPECT_EQ(element, 0);
    EXPECT_EQ(matrix[Vector2Int(0, 0)], 0);
}

TEST(Matrix2DElementsTest, DebugBuildsWarnOfOverflowingLookups) {
    Matrix2D<int> matrix({4, 3}, Vector2Int(-1, -1));
    std::vector<std::string> warnings;
    ValueLog::SetSink([&](Vantor::LogType type, const std::string& sender, const std::string& text) {
        if (type == Vantor::LogType::Warning) {
            warnings.push_back(sender + ": " + text);
        }
    });
    (void)matrix[20];  // release: silent
    // The switch is shared by the whole program and is set back below, so that later tests stay
    // silent.
    ValueLog::SetDebug(true);
    (void)matrix[20];
    (void)matrix[3];
    int element = 0;
    matrix.TryElement(20, element);  // refused before any lookup
    ValueLog::SetDebug(false);
    ValueLog::SetSink(nullptr);
    // One warning from three calls: index 3 is within the 12 cells, and TryElement turns 20 away
    // by itself.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Matrix2D: Overflow matrix count:<12> size:<(4, 3)> zero:<(-1, -1)> one:<(2, 1)>"}));
}

TEST(Grid2DTest, BoardGridCornersAndCells) {
    // Logical y grows downward while the plane's second coordinate grows upward, so row y has its
    // centre at -y - 0.5. Min and Max are therefore the cells of the frame's corners and not the
    // smaller and larger values: row -50 lies at 49 and row 49 at -50.
    Grid2D<int> grid(Vector2Int(100, 100), Plane2D::QuadrantIV::CellY(), Field2D::None, true);
    EXPECT_EQ(grid.Min(), Vector2Int(-50, 49));
    EXPECT_EQ(grid.Max(), Vector2Int(49, -50));
    EXPECT_EQ(grid.Count(), 10000);
    grid.Set(Vector2Int(2, 4), 11);
    int element = 0;
    // x 2.3 falls in column 2 and z -4.9 in row 4, which spans -4 to -5; the height 7 plays no
    // part.
    EXPECT_TRUE(grid.TryElement(Vector3(2.3f, 7, -4.9f), element));  // the world point of a tap
    EXPECT_EQ(element, 11);
    EXPECT_TRUE(grid.FieldPosition(Vector2Int(49, 49)));
    EXPECT_FALSE(grid.FieldPosition(Vector2Int(50, 0)));
    EXPECT_FALSE(grid.TryElement(Vector2Int(50, 0), element));
    EXPECT_TRUE(grid.FindElement([](int v) { return v == 11; }));
    EXPECT_EQ(grid.SliceElements(), std::vector<int>{11});
    const Vector3 centre = grid.PhysicalPosition(grid.Matrix().IndexPosition(Vector2Int(2, 4)));
    EXPECT_EQ(centre, Vector3(2.5f, 0, -4.5f));
    EXPECT_EQ(grid.PhysicalPosition(-5), Vector3(-0.5f, 0, 0.5f));  // a negative index is the cell (-1, -1)
}

TEST(Grid2DTest, FieldRulesApplyBeforeTheMatrix) {
    Grid2D<char> clamp(Vector2Int(4, 3), Vector2Int(0, 0), Plane2D::QuadrantIV::CellY(), Field2D::Clamp);
    clamp.Set(Vector2Int(3, 0), 'E');
    // (9, -4) is clamped to (3, 0) before the lookup.
    EXPECT_EQ(clamp[Vector2Int(9, -4)], 'E');
    Grid2D<char> repeat(Vector2Int(4, 3), Vector2Int(0, 0), Plane2D::QuadrantIV::CellY(), Field2D::Repeat);
    repeat.Set(Vector2Int(1, 0), 'R');
    // 9 % 4 is 1 and 3 % 3 is 0, so this reads the cell written above.
    EXPECT_EQ(repeat[Vector2Int(9, 3)], 'R');
    EXPECT_EQ(repeat.LogicalPosition(Vector2Int(-1, -1)), Vector2Int(3, 2));
    // The position is wrapped before it is tested, so under Repeat one outside the frame still
    // counts as valid.
    EXPECT_TRUE(repeat.FieldPosition(Vector2Int(-1, -1)));
}

TEST(Grid2DTest, BoundsSpanCellCentres) {
    const Grid2D<> grid(Matrix2D<>({10, 10}, false), Plane2D::QuadrantIV::CellY(), Field2D::None);
    // The two centres are (0.5, -0.5) and (2.5, -3.5) on the plane. Their middle is (1.5, -2) and
    // half their distance is (1, 1.5). Cell edges are not included, which is why a single cell has
    // extents of zero.
    const Vantor::Bounds bounds = grid.BoundsPositions({{0, 0}, {2, 3}});
    EXPECT_EQ(bounds.center, Vector3(1.5f, 0, -2));
    EXPECT_EQ(bounds.extents, Vector3(1, 0, 1.5f));
    const Vantor::Bounds cell = grid.BoundsPositions({{4, 4}, {4, 4}});
    EXPECT_EQ(cell.center, Vector3(4.5f, 0, -4.5f));
    EXPECT_EQ(cell.extents, Vector3(0, 0, 0));
}
