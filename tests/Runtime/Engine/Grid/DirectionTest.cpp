/*
 * Checks the conversions between the four grid directions, angles in degrees, look vectors and
 * rotations. The directions are numbered from Up in right turns, so number times 90 is the angle,
 * and loops cast 0 to 3 to a direction on that ground. Numbers outside the enumerations are cast
 * in as well, to fix the fallback results. The log test installs a sink shared by the whole
 * program and has to remove it before it ends.
 */
#include "Runtime/Engine/Grid/AxisExtension.h"
#include "Runtime/Engine/Grid/Direction2DExtension.h"
#include "Runtime/Engine/Grid/Utils2D.h"
#include "Runtime/Engine/Values/ValueLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Quorvik::Engine;
using Vantor::Vector3;
using D = Direction2D;

TEST(Direction2DTest, DirectionFromAngle) {
    struct Case {
        float angle;
        D direction;
    };
    // The diagonals belong to Up and Down: 45 and 315 give Up, 135 and 225 give Down, so Right and
    // Left get only the open ranges between. Angles beyond one turn are wrapped first: -450
    // becomes 270, which is Left. NaN ends at Up.
    const Case cases[] = {
        {44.9f, D::Up},   {45, D::Up},      {45.1f, D::Right}, {90, D::Right},  {135, D::Down},
        {180, D::Down},   {225, D::Down},   {270, D::Left},    {315, D::Up},    {359.9f, D::Up},
        {-90, D::Left},   {-45, D::Up},     {-135, D::Down},   {720, D::Up},    {360, D::Up},
        {-360, D::Up},    {450, D::Right},  {-450, D::Left},   {std::numeric_limits<float>::quiet_NaN(), D::Up},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Direction2DExtension::ExtToDirection2D(c.angle), c.direction) << c.angle;
    }
}

TEST(Direction2DTest, StepsOppositesAndTurns) {
    using E = Direction2DExtension;
    EXPECT_EQ(E::ExtVector(D::Up), Vantor::Vector2Int(0, 1));
    EXPECT_EQ(E::ExtVector(D::Right), Vantor::Vector2Int(1, 0));
    EXPECT_EQ(E::ExtVector(D::Down), Vantor::Vector2Int(0, -1));
    EXPECT_EQ(E::ExtVector(D::Left), Vantor::Vector2Int(-1, 0));
    // A number that is no direction gives a zero step, so a walk using it stays on its cell.
    EXPECT_EQ(E::ExtVector(static_cast<D>(7)), Vantor::Vector2Int(0, 0));
    const D all[] = {D::Up, D::Right, D::Down, D::Left};
    const D opposite[] = {D::Down, D::Left, D::Up, D::Right};
    const D right[] = {D::Right, D::Down, D::Left, D::Up};
    const D left[] = {D::Left, D::Up, D::Right, D::Down};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(E::ExtOpposite(all[i]), opposite[i]) << i;
        EXPECT_EQ(E::ExtRotate(all[i], Rotate2D::Right), right[i]) << i;
        EXPECT_EQ(E::ExtRotate(all[i], Rotate2D::Left), left[i]) << i;
        EXPECT_EQ(E::ExtToEulerAngle(all[i]), 90.0f * i);
    }
    // Both ends of the cycle wrap: Left is 3 and a right turn leads to 0, while a left turn from 0
    // leads to 3.
    EXPECT_EQ(E::ExtRotate(D::Left, Rotate2D::Right), D::Up);
    EXPECT_EQ(E::ExtRotate(D::Up, Rotate2D::Left), D::Left);
    EXPECT_EQ(E::ExtRotate(static_cast<D>(7), Rotate2D::Right), static_cast<D>(7));
    // An unknown turn leaves the direction as it was.
    EXPECT_EQ(E::ExtRotate(D::Up, static_cast<Rotate2D>(2)), D::Up);
    EXPECT_EQ(E::ExtOpposite(static_cast<D>(7)), static_cast<D>(7));
}

TEST(Direction2DTest, UnknownValuesAreLoggedThroughTheDeveloperLog) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it must be removed before the list goes out
    // of scope.
    ValueLog::SetSink([&](Vantor::LogType type, const std::string& sender, const std::string& text) {
        EXPECT_EQ(type, Vantor::LogType::Log);
        lines.push_back(sender + ": " + text);
    });
    EXPECT_EQ(Direction2DExtension::DirectionToAngle(static_cast<D>(7)), 0);
    // The argument counts quarter turns, not degrees: 3 gives Left below, and 5 matches nothing,
    // so it is logged and falls back to Up.
    EXPECT_EQ(Direction2DExtension::DirectionFromAngle(5), D::Up);
    EXPECT_EQ(Direction2DExtension::DirectionFromAngle(3), D::Left);
    ValueLog::SetSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"Direction2D: Miss switch direction presentation 7",
                                               "Direction2D: Miss switch angle presentation 5"}));
    EXPECT_EQ(Direction2DExtension::DirectionFromAngle(5), D::Up);  // no log: nothing breaks
}

TEST(Direction2DTest, LookVectorsOfTheDirections) {
    struct Case {
        Axis axis;
        Vector3 up, right, down, left;
    };
    // The axis is the one the plane is perpendicular to, so its own component stays 0 throughout
    // its row. For Y, Up is +z and Right is +x.
    const Case cases[] = {
        {Axis::Y, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}},
        {Axis::X, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, -1}},
        {Axis::Z, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 expected[] = {c.up, c.right, c.down, c.left};
        for (int d = 0; d < 4; ++d) {
            const Vector3 look = Utils2D::LookFromDirection(c.axis, static_cast<D>(d));
            // The tolerance lets a tiny rounding remainder count as zero.
            EXPECT_NEAR(look.x, expected[d].x, 1e-6f) << static_cast<int>(c.axis) << " " << d;
            EXPECT_NEAR(look.y, expected[d].y, 1e-6f) << static_cast<int>(c.axis) << " " << d;
            EXPECT_NEAR(look.z, expected[d].z, 1e-6f) << static_cast<int>(c.axis) << " " << d;
        }
    }
    // An unknown axis does not follow the 90 degrees: the result is +z, where Y would give +x.
    const Vector3 other = AxisExtension::ExtLookFromAngle(static_cast<Axis>(4), 90);
    EXPECT_EQ(other, Vector3(0, 0, 1));
}

TEST(Direction2DTest, RotationRoundTripsForEveryDirectionAndAxis) {
    for (Axis axis : {Axis::Y, Axis::X, Axis::Z}) {
        for (int d = 0; d < 4; ++d) {
            const auto rotation = Utils2D::QuaternionFromDirection(axis, static_cast<D>(d));
            EXPECT_EQ(Utils2D::QuaternionToDirection(axis, rotation), static_cast<D>(d))
                << static_cast<int>(axis) << " " << d;
        }
        // These angles lie off the four directions. 359 also shows that the angle comes back in
        // the range from 0 up to 360 and not as -1.
        for (float angle : {10.0f, 100.0f, 250.0f, 359.0f}) {
            EXPECT_NEAR(AxisExtension::ExtQuaternionToAngle(axis, AxisExtension::ExtQuaternionFromAngle(axis, angle)), angle,
                        1e-3f)
                << static_cast<int>(axis);
        }
    }
    // An unknown axis gives the identity rotation, so the 90 degrees are lost and the angle read
    // back is 0.
    const auto identity = AxisExtension::ExtQuaternionFromAngle(static_cast<Axis>(3), 90);
    EXPECT_EQ(identity.w, 1.0f);
    EXPECT_EQ(AxisExtension::ExtQuaternionToAngle(static_cast<Axis>(3), identity), 0.0f);
}
