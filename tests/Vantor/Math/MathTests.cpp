/*
 * Pins down the conventions and edge cases of the math types: rounding, tolerant equality,
 * rotation order, matrix inverses, box and rectangle edges, and damping. Many checks are round
 * trips, where a value is converted and brought back, so they hold without hand-computed matrices
 * or quaternions. Others use inputs that would divide by zero or lose an axis, and fix the
 * fallback that callers get. Parameterized suites run the same check over a list of Euler angles
 * and look directions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Mathf.h"
#include "Vantor/Math/Matrix4x4.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/RectInt.h"
#include "Vantor/Math/Vector3Int.h"

using namespace Vantor;

namespace {

// Compares by component with an absolute tolerance, so a failure names the axis that is off. The
// checks do not stop the test, and they report these lines instead of the caller's.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(Mathf, EdgeCases) {
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half of the smallest positive float rounds to zero. The usual machine epsilon would fail
    // here, as its half is still an ordinary float.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    // Repeat floors instead of truncating, so negative input lands in range: -1 + 360 = 359, where
    // fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
    // Halves go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    // Zero counts as positive, so the result can be used as a factor without wiping out the
    // product.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    // Equal ends leave no range to divide by; the result is 0 whatever the value.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    // The shorter way round: 10 - 350 = -340, which is the same turn as +20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // Goes up to the length 2 and back down, so 3 is one step into the return: 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::NextPowerOfTwo(17), 32);
}

TEST(Vector, EqualityIsApproximateAndNormalizeOfTinyIsZero) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
    // A vector this short has no reliable direction, so normalizing gives zero and not a unit
    // vector made of rounding noise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
    // Floor goes toward minus infinity: -0.5 becomes -1, where a cast to int would give 0.
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.5f, 2.0f)), Vector3Int(-1, 1, 2));
    // The conversion to Vector2 is implicit and drops z.
    Vector2 flat = Vector3(1, 2, 3);
    EXPECT_EQ(flat, Vector2(1, 2));
}

// Input and expected angles are kept apart because the way back wraps into 0 to 360: -10 returns
// as 350 and 400 as 40.
struct EulerCase {
    Vector3 euler;
    Vector3 expected;  // what eulerAngles gives back
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReturnsDegreesInRange) {
    const auto& c = GetParam();
    Quaternion q = Quaternion::Euler(c.euler);
    Vector3 back = q.eulerAngles();
    ExpectNear(back, c.expected, 2e-3f);
    // Same rotation, though possibly the negated quaternion (equality compares the signed dot).
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(back), q), 0.0f, 0.05f);
}

// At x = 90 the y and z turns share one axis, so the split between them is ambiguous; the last
// case requires the whole turn to come back in y, with z at 0.
INSTANTIATE_TEST_SUITE_P(Cases, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{-10, 0, 0}, {350, 0, 0}},
                                           EulerCase{{0, 400, 0}, {0, 40, 0}},
                                           EulerCase{{10, 200, 300}, {10, 200, 300}},
                                           EulerCase{{90, 30, 0}, {90, 30, 0}}));

TEST(Quaternion, EulerOrderIsZThenXThenY) {
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // x first turns forward to down, then y leaves down as is.
    ExpectNear(q * Vector3::forward, Vector3::down);
    // The single-axis turns fix the sign of y and z; the mixed ones fix the order. In the last
    // line z takes right to up, then x takes up to forward; with x first the result would be up.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::right, Vector3::forward);
}

struct LookCase {
    Vector3 forward;
    Vector3 up;
};

class LookRotation : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, ForwardMapsToDirectionAndUpStaysAbove) {
    const auto& c = GetParam();
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    ExpectNear(q * Vector3::forward, c.forward.normalized());
    // Right stays perpendicular to the given up, so looking along a slope adds no roll.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, c.up), 0.0f, 1e-4f);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
}

// The last two directions lie along up, where their cross product is zero and cannot supply a
// right axis; the result must still be a unit rotation facing the right way. Directions need not
// be unit length, as in (1, 2, 3).
INSTANTIATE_TEST_SUITE_P(Cases, LookRotation,
                         ::testing::Values(LookCase{{0, 0, 1}, {0, 1, 0}}, LookCase{{1, 0, 0}, {0, 1, 0}},
                                           LookCase{{0, 0, -1}, {0, 1, 0}}, LookCase{{1, 2, 3}, {0, 1, 0}},
                                           LookCase{{-3, 0.5f, -1}, {0, 0, 1}},
                                           LookCase{{0, 1, 0}, {0, 1, 0}}, LookCase{{0, -1, 0}, {0, 1, 0}}));

TEST(Quaternion, LookRotationOfZeroIsIdentity) {
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
}

TEST(Quaternion, InverseAngleAndAxis) {
    // The axis is not unit length; the 70 degrees measured below hold only if AngleAxis normalizes
    // it.
    Quaternion q = Quaternion::AngleAxis(70, Vector3(1, 1, 0));
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 70.0f, 1e-2f);
    // Near a dot of 1 an arc cosine magnifies rounding: an error of 6e-8 already reads as about
    // 0.04 degrees, far above this bound.
    EXPECT_NEAR(Quaternion::Angle(q, q), 0.0f, 1e-6f);
    // q and -q are the same rotation.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::AngleAxis(30, Vector3::zero) == Quaternion::identity);
    // Opposite vectors have a zero cross product, so the half turn needs some other perpendicular
    // axis.
    ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::down) * Vector3::up, Vector3::down);
}

TEST(Matrix4x4, TrsInverseRoundTrip) {
    // The negative z scale mirrors the space, so the inverse is also tested on a transform that is
    // not a pure rotation with positive scale.
    Matrix4x4 m = Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(10, 20, 30), {2, 0.5f, -3});
    Matrix4x4 inv = m.inverse();
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-5, 0.25f, 9)}) {
        ExpectNear(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
        // The bottom row of a TRS matrix is 0, 0, 0, 1, so the divide by w changes nothing and
        // both methods must agree.
        ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
        ExpectNear(inv.MultiplyVector(m.MultiplyVector(p)), p);
    }
    Matrix4x4 product = m * inv;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
    ExpectNear(m.GetPosition(), {1, -2, 3});
    // Rotation and translation leave the determinant alone; it is the product of the scales, -3.
    EXPECT_NEAR(m.determinant(), 2.0f * 0.5f * -3.0f, 1e-4f);
    // A zero scale cannot be undone; inverse() answers with the zero matrix, so callers can test
    // for it.
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity;
    // With w = 2 the full multiply halves the point, while the 3x4 one ignores the bottom row.
    m(3, 3) = 2.0f;
    ExpectNear(m.MultiplyPoint({2, 4, 6}), {1, 2, 3});
    ExpectNear(m.MultiplyPoint3x4({2, 4, 6}), {2, 4, 6});
}

TEST(Bounds, ExpandEncapsulateContains) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    ExpectNear(b.extents, {1, 1, 1});
    // Expand adds to the full size, not to each side: 2 becomes 4, so the extents grow by 1.
    b.Expand(2.0f);
    ExpectNear(b.size(), {4, 4, 4});
    b.Expand(Vector3(2, 0, 0));
    ExpectNear(b.extents, {3, 2, 2});
    // Only the face toward the point moves. The minimum stays at -3, so the centre shifts to 3.5.
    b.Encapsulate(Vector3(10, 0, 0));
    ExpectNear(b.min(), {-3, -2, -2});
    ExpectNear(b.max(), {10, 2, 2});
    EXPECT_TRUE(b.Contains({10, 2, 2}));
    EXPECT_FALSE(b.Contains({10.01f, 0, 0}));
    Bounds other({20, 0, 0}, {2, 2, 2});
    b.Encapsulate(other);
    ExpectNear(b.max(), {21, 2, 2});
}

// Skipping the steps that change nothing must give the point-by-point loop's box bit for bit:
// repeated points, zeros of both signs, tiny and large values, points on the faces.
TEST(Bounds, AccumulatorGivesTheEncapsulateLoopBitForBit) {
    // A fixed seed repeats the same point sets, so the run number in a failure leads back to its
    // case.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-50.0f, 50.0f);
    for (int run = 0; run < 2000; ++run) {
        std::vector<Vector3> points;
        const int count = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            // Kinds 0 to 2 repeat an earlier point, 3 gives a tiny x with both zeros, 4 a large x,
            // and the rest ordinary values. While the list is still empty a repeat falls through
            // to ordinary values.
            const unsigned kind = random() % 8;
            if (kind < 3 && !points.empty()) points.push_back(points[random() % points.size()]);
            else if (kind == 3) points.push_back({value(random) * 1e-6f, 0.0f, -0.0f});
            else if (kind == 4) points.push_back({value(random) * 1e6f, value(random), 0.1f});
            else points.push_back({value(random), value(random), value(random)});
        }
        Bounds loop;
        BoundsAccumulator accumulator;
        for (size_t i = 0; i < points.size(); ++i) {
            // The first point seeds a box of zero size; encapsulating it into a default box would
            // pull in the origin.
            if (i == 0) loop = Bounds(points[0], Vector3());
            else loop.Encapsulate(points[i]);
            accumulator.Add(points[i]);
        }
        ASSERT_FALSE(accumulator.Empty());
        // Comparing bytes tells 0.0 from -0.0 and catches a last-bit difference that the tolerant
        // checks elsewhere would pass.
        ASSERT_EQ(std::memcmp(&loop, &accumulator.Result(), sizeof(Bounds)), 0) << "run " << run;
    }
    EXPECT_TRUE(BoundsAccumulator().Empty());
}

TEST(Rect, EdgesAndContains) {
    Rect r(1, 2, 3, 4);
    EXPECT_FLOAT_EQ(r.xMax(), 4.0f);
    // The minimum edges belong to the rectangle and the maximum edges do not, so rectangles side
    // by side do not share a point.
    EXPECT_TRUE(r.Contains(Vector2(1, 2)));
    EXPECT_FALSE(r.Contains(Vector2(4, 2)));
    // Moves the left edge and holds the right one at 4, so the width grows from 3 to 4.
    r.SetXMin(0);
    EXPECT_FLOAT_EQ(r.width, 4.0f);
    EXPECT_FLOAT_EQ(r.xMax(), 4.0f);
    // A negative width covers x from 0 to 4 but contains points only when the caller passes true
    // to allow it.
    Rect inverse(4, 0, -4, 2);
    EXPECT_FALSE(inverse.Contains(Vector2(2, 1)));
    EXPECT_TRUE(inverse.Contains(Vector3(2, 1, 0), true));

    // RectInt sorts its edges itself: 10 and 10 - 4 give 6 to 10, and Contains needs no flag.
    RectInt ri(10, 0, -4, 3);
    EXPECT_EQ(ri.xMin(), 6);
    EXPECT_EQ(ri.xMax(), 10);
    EXPECT_TRUE(ri.Contains({6, 0}));
    EXPECT_FALSE(ri.Contains({10, 0}));
}

TEST(Color, ArithmeticAndEquality) {
    Color c = Color::Lerp(Color::black, Color::white, 0.5f);
    EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Scaling includes alpha, so half of opaque red is also half transparent.
    EXPECT_EQ(Color::red * 0.5f, Color(0.5f, 0, 0, 0.5f));
    EXPECT_NE(Color::red, Color::green);
}

TEST(SmoothDamp, VectorEasesWithKeptVelocityAndStopsAtTheTarget) {
    Vector3 velocity;
    Vector3 current(0, 0, 0);
    const Vector3 target(10, 0, -5);
    float last = Vector3::Distance(current, target);
    for (int i = 0; i < 30; ++i) {
        // The velocity is passed by reference and carries over from step to step; resetting it
        // between calls would restart the easing each time.
        current = Vector3::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        const float now = Vector3::Distance(current, target);
        EXPECT_LT(now, last);  // every step closer, never past
        last = now;
    }
    EXPECT_GT(velocity.magnitude(), 0.0f);
    // A fast approach that would pass the target lands on it and stops.
    velocity = {1000, 0, -500};
    current = Vector3::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 0.1f);
    ExpectNear(current, target);
    ExpectNear(velocity, Vector3::zero);
    // A capped speed moves no farther than the cap allows.
    Vector3 slow;
    // One unit a second for 0.1 s allows 0.1, although the target is 100 away.
    const Vector3 step = Vector3::SmoothDamp(Vector3::zero, {100, 0, 0}, slow, 0.1f, 1.0f, 0.1f);
    EXPECT_LE(step.x, 0.1f + 1e-5f);
}

TEST(SmoothDamp, ZeroStepAtTheTargetKeepsAFiniteVelocity) {
    float velocity = 0.0f;
    // With no distance and no time, a velocity computed as distance over time would be 0 / 0; the
    // NaN would then stay in the caller's velocity.
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 2.0f, velocity, 0.5f, Mathf::Infinity, 0.0f), 2.0f);
    EXPECT_EQ(velocity, 0.0f);
    Vector3 v;
    ExpectNear(Vector3::SmoothDamp(Vector3::one, Vector3::one, v, 0.5f, Mathf::Infinity, 0.0f), Vector3::one);
    EXPECT_TRUE(std::isfinite(v.x));
}
