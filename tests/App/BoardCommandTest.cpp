#include "App/Trevalo/BoardCommand.h"

#include <gtest/gtest.h>
#include <sstream>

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
    EXPECT_NE(run.out.find("road (0, 0) V piece RoadV\n"
                           "road (1, 0) TR piece RoadJoinUpLeftRight\n"
                           "road (2, 0) H piece RoadH arrow ArrowRight\n"
                           "road (0, 1) RV piece RoadV rail RailH\n"
                           "road (2, 1) CV piece RoadCrosswalkV\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("road (-1, "), std::string::npos);
}

TEST(BoardCommandTest, ShippedPresetByIdentity) {
    const Outcome run = Board("level_1");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("field: 3 x 3"), std::string::npos);
    EXPECT_NE(run.out.find("CarS at (2, 1) look Down goal F"), std::string::npos);
}

TEST(BoardCommandTest, AnythingElseIsOneLineAndStatusOne) {
    for (const char* argument : {"bogus", "", "i45W"}) {
        SCOPED_TRACE(argument);
        const Outcome run = Board(argument);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("Can't read level code <") + argument + ">\n");
    }
}

}  // namespace
}  // namespace Trevalo
