/*
 * Runs the board command on a text argument and checks its exit status and both output streams. A
 * small helper makes each call with string streams, so a test sees the whole result as one value.
 * Readable arguments, either a level code or a preset identity, must give status 0 and the
 * expected pieces of the drawing. Unreadable ones must give status 1, nothing on the output and
 * one error line that repeats the argument.
 */
#include "App/Trevalo/BoardCommand.h"

#include <gtest/gtest.h>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"

namespace Trevalo {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome Board(const std::string& argument) {
    std::ostringstream out, err;
    const int code = BoardCommand::Run(argument, out, err);
    return {code, out.str(), err.str()};
}

TEST(BoardCommandTest, LevelCodeIsDrawnWithItsCountsAndElements) {
    const Outcome run = Board("i45WSs0rswrKT0ypCasJLVDIT8qyck4sCgaya9yUdJBklWJ1IIrdixKLi4FSSrGxAA==");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("field: 2 x 2\nbounds: (-9, -30) .. (10, 31)\nenvironments: 600  elements: 1\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("  0 ^*| \n  1 . . \n"), std::string::npos);
    EXPECT_NE(run.out.find("element -4242 CarS at (0, 0) look Up goal F\n"), std::string::npos);
}

// Each authored road cell with the ground piece chosen by its shape and neighbours; the margin
// copies are left out.
TEST(BoardCommandTest, RoadCellsAreListedWithTheirGroundPieces) {
    // V, TR, a one-way H; a road over rails, grass, a crosswalk.
    const Outcome run = Board("i45WSs0rswrKT0ypCVPSUUDwQoJQuB41QZnpGSVKsToKSFqC4HrcixKLi1F0OIcpxcYCAA==");
    ASSERT_EQ(run.code, 0);
    // One search string pins the order as well as the text: cells go row by row, and the grass at
    // (1, 1) gets no line between (0, 1) and (2, 1).
    EXPECT_NE(run.out.find("road (0, 0) V piece RoadV\n"
                           "road (1, 0) TR piece RoadJoinUpLeftRight\n"
                           "road (2, 0) H piece RoadH arrow ArrowRight\n"
                           "road (0, 1) RV piece RoadV rail RailH\n"
                           "road (2, 1) CV piece RoadCrosswalkV\n"),
              std::string::npos)
        << run.out;
    // The prefix stops after the column, so a listed cell in column -1, just left of the block,
    // would fail this at any row.
    EXPECT_EQ(run.out.find("road (-1, "), std::string::npos);
}

TEST(BoardCommandTest, ShippedPresetByIdentity) {
    const Outcome run = Board("level_1");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("field: 3 x 3"), std::string::npos);
    EXPECT_NE(run.out.find("CarS at (2, 1) look Down goal F"), std::string::npos);
}

// "i45W" is the start of a readable code, so a cut-off code is covered along with a wrong word and
// an empty argument, whose error line shows "<>".
TEST(BoardCommandTest, AnythingElseIsOneLineAndStatusOne) {
    for (const char* argument : {"bogus", "", "i45W"}) {
        SCOPED_TRACE(argument);
        const Outcome run = Board(argument);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("Can't read level code <") + argument + ">\n");
    }
}

// A builder document claiming more than a level can hold is refused before anything is drawn:
// one line, status 1, in well under a second.
TEST(BoardCommandTest, OversizedBuilderDocumentsAreOneLineAndStatusOne) {
    BuilderSettings::Rows rows;
    BuilderSettings::Builder level;
    // The same code as in the first test: a 2 x 2 field with environments and one element, so the
    // front() calls in the cases below have something to change.
    ASSERT_TRUE(BuilderSettings::TryRows("i45WSs0rswrKT0ypCasJLVDIT8qyck4sCgaya9yUdJBklWJ1IIrdixKLi4FSSrGxAA==", rows));
    ASSERT_TRUE(BuilderSettings::TryLevel(rows, level));
    // The document as the level writes it is drawn.
    EXPECT_EQ(Board(level.ToJsonCompress()).code, 0);
    constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t highest = std::numeric_limits<int32_t>::max();
    const struct {
        const char* name;
        std::function<void(BuilderSettings::Builder&)> damage;
    } cases[] = {
        {"countX 100000", [](BuilderSettings::Builder& b) { b.field.countX = 100000; }},
        {"countX 100000 with bounds to match",
         [](BuilderSettings::Builder& b) {
             // A block of 0 to 99999 with 4 columns and 25 rows around it ends at 100003 and
             // 100024. The bounds agree with the counts, so only the size is left to refuse.
             b.field.countX = b.field.countY = 100000;
             b.field.min = {-4, -25};
             b.field.max = {100003, 100024};
         }},
        {"countX -5", [](BuilderSettings::Builder& b) { b.field.countX = -5; }},
        {"min.x -2^31, max.x 2^31-1",
         [](BuilderSettings::Builder& b) {
             // The width, max - min + 1, would be 2^32 here, which does not fit in int32_t.
             b.field.min.x = lowest;
             b.field.max.x = highest;
         }},
        {"bounds past the margin", [](BuilderSettings::Builder& b) { b.field.max.y += 1; }},
        {"bounds short of the block", [](BuilderSettings::Builder& b) { b.field.max.x = 0; }},
        {"environment at levelX 2^31-1", [](BuilderSettings::Builder& b) { b.environments.front().levelX = highest; }},
        {"element outside the bounds", [](BuilderSettings::Builder& b) { b.elements.front().levelY = b.field.max.y + 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages its own copy, so no damage carries over into the next one.
        BuilderSettings::Builder document = level;
        c.damage(document);
        const std::string compressed = document.ToJsonCompress();
        // An empty argument is refused too, so a failed compression would otherwise pass for a
        // refused document.
        ASSERT_FALSE(compressed.empty());
        const auto start = std::chrono::steady_clock::now();
        const Outcome run = Board(compressed);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "Can't read level code <" + compressed + ">\n");
    }
}

}  // namespace
}  // namespace Trevalo
