/*
 * Checks the number helpers at their edges: angles beyond a full turn, empty or reversed ranges,
 * NaN, zero divisors and 32-bit overflow. The tests are independent of each other and share only
 * the two integer limits.
 */
#include "Runtime/Engine/Utils/MathfUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Quorvik::Engine {
namespace {

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();

TEST(MathfUtilsTest, EulerAngle) {
    // Angles wrap into one turn, but a whole turn depends on its sign: 360 becomes 0 while -360
    // becomes 360.
    const std::pair<float, float> cases[] = {{-90, 270}, {450, 90}, {360, 0},   {-360, 360},
                                             {0, 0},     {720.5f, 0.5f}, {-1, 359}, {359, 359}};
    for (auto [angle, expected] : cases) EXPECT_FLOAT_EQ(MathfUtils::EulerAngle(angle), expected) << angle;
}

TEST(MathfUtilsTest, IntegerClampsAndRepeat) {
    EXPECT_EQ(MathfUtils::Clamp(int64_t{1} << 40), IntMax);
    EXPECT_EQ(MathfUtils::Clamp(-(int64_t{1} << 40)), IntMin);
    EXPECT_EQ(MathfUtils::Clamp(int64_t{-5}), -5);

    struct Exclusive {
        int32_t value, min, max, expected;
    };
    // The upper bound is excluded, so 10 in 0 to 3 becomes 2. When the range is empty or reversed
    // the lower bound wins, as in 5 with 4 to 3. The IntMin row covers a bound from which 1 can't
    // be subtracted in 32 bits.
    const Exclusive exclusive[] = {{10, 0, 3, 2}, {-4, 0, 3, 0}, {1, 0, 3, 1}, {5, 4, 3, 4}, {0, 0, IntMin, 0}};
    for (auto c : exclusive) {
        EXPECT_EQ(MathfUtils::ClampExclusive(c.value, c.min, c.max), c.expected) << c.value << " " << c.max;
        if (c.min == 0) {
            // The short form takes 0 as its lower bound.
            EXPECT_EQ(MathfUtils::ClampExclusive(c.value, c.max), c.expected);
        }
    }

    struct Repeat {
        int32_t value, length, expected;
    };
    // The result takes the sign of the length: -1 over 5 is 4, and 3 over -5 is -2. Length 0
    // returns the value unchanged. IntMin over -1 needs its own handling, since that remainder
    // overflows in C++.
    const Repeat repeat[] = {{-1, 5, 4}, {7, 0, 7}, {7, 5, 2}, {5, 5, 0}, {-10, 5, 0}, {IntMin, -1, 0}, {3, -5, -2}};
    for (auto c : repeat) EXPECT_EQ(MathfUtils::Repeat(c.value, c.length), c.expected) << c.value << " " << c.length;
}

TEST(MathfUtilsTest, MinMaxWithNaNYieldTheSecond) {
    double nan = std::nan("");
    // Comparisons with NaN are false, so the second argument is returned whichever side the NaN is
    // on.
    EXPECT_EQ(MathfUtils::Min(nan, 2.0), 2.0);
    EXPECT_TRUE(std::isnan(MathfUtils::Min(2.0, nan)));
    EXPECT_EQ(MathfUtils::Max(nan, 2.0), 2.0);
    EXPECT_EQ(MathfUtils::Min(int64_t{3}, int64_t{-4}), -4);
    EXPECT_EQ(MathfUtils::Max(int64_t{3}, int64_t{-4}), 3);
}

TEST(MathfUtilsTest, Percent) {
    // A zero maximum counts as complete, even for 0 of 0; other results are held between 0 and 1.
    EXPECT_EQ(MathfUtils::Percent(3, 0), 1.0f);
    EXPECT_EQ(MathfUtils::Percent(-2, 5), 0.0f);
    EXPECT_EQ(MathfUtils::Percent(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(MathfUtils::Percent(1, 4), 0.25f);
    EXPECT_EQ(MathfUtils::Percent(9, 4), 1.0f);
    EXPECT_EQ(MathfUtils::Percent(3.0, 0.0), 1.0f);
    EXPECT_EQ(MathfUtils::Percent(-2.0, 5.0), 0.0f);
    // Both signs cancel out: the quotient decides, not the sign of the value.
    EXPECT_FLOAT_EQ(MathfUtils::Percent(-1.0, -4.0), 0.25f);
    EXPECT_EQ(MathfUtils::Percent(1e-300, 1e-320), 1.0f);  // a denormal max still divides
}

TEST(MathfUtilsTest, Divider) {
    // Zero yields 0 instead of an infinite reciprocal.
    EXPECT_EQ(MathfUtils::Divider(0.0f), 0.0f);
    EXPECT_EQ(MathfUtils::Divider(4.0f), 0.25f);
    EXPECT_EQ(MathfUtils::Divider(-0.5f), -2.0f);
}

TEST(MathfUtilsTest, CustomHash) {
    EXPECT_EQ(MathfUtils::CustomHash({}), 1234);
    EXPECT_EQ(MathfUtils::CustomHash({1, 2}), (1234 * 42 + 1) * 42 + 2);
    const int32_t values[] = {5};
    // The first argument is the start value and the second the factor: 7 * 3 + 5 = 26. Without
    // values the start value comes back.
    EXPECT_EQ(MathfUtils::CustomHash(7, 3, values), 26);
    EXPECT_EQ(MathfUtils::CustomHash(7, 3, std::span<const int32_t>()), 7);
    // Wraps like 32-bit arithmetic.
    const int32_t big[] = {IntMax, IntMax, IntMax, IntMax};
    int32_t h = 1234;
    // Computed unsigned, because signed overflow is undefined in C++ while unsigned arithmetic
    // wraps.
    for (int32_t v : big) h = static_cast<int32_t>(static_cast<uint32_t>(h) * 42u + static_cast<uint32_t>(v));
    EXPECT_EQ(MathfUtils::CustomHash(big), h);
}

}  // namespace
}  // namespace Quorvik::Engine
