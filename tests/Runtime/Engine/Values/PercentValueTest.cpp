/*
 * Tests a fraction type in which 1.0 stands for the whole, from building it out of part and
 * maximum to using it as a multiplier. Most checks are tables of already built values compared
 * with the expected float, so a new rule usually needs one more row. The edge cases are zero or
 * NaN maximums, negative operands, halves in rounding, and NaN in comparison and conversion.
 */
#include "Runtime/Engine/Values/PercentValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Quorvik::Engine;

TEST(PercentValueTest, ConstructionAndRules) {
    struct Case {
        const char* name;
        PercentValue value;
        float expected;
    };
    // An integer counts in hundredths, so New(50) is 0.5, while a float or double is taken as the
    // fraction itself. A zero maximum gives the whole, 1.0, instead of dividing. Repeat keeps the
    // remainder: 25 by 10 leaves 5, so 0.5, and the result is negative when exactly one operand
    // is.
    const Case cases[] = {
        {"New(3, 4)", PercentValue::New(3, 4), 0.75f},
        {"New(5, 0)", PercentValue::New(5, 0), 1.0f},
        {"New(50)", PercentValue::New(50), 0.5f},
        {"New(0.5f)", PercentValue::New(0.5f), 0.5f},
        {"New(0.25)", PercentValue::New(0.25), 0.25f},
        {"max NaN", PercentValue(2.0f, std::numeric_limits<float>::quiet_NaN()), 1.0f},
        {"Clamp(15, 10)", PercentValue::Clamp(15, 10), 1.0f},
        {"Clamp(-3, 10)", PercentValue::Clamp(-3, 10), 0.0f},
        {"Clamp(-5, -10)", PercentValue::Clamp(-5, -10), 0.5f},
        {"Clamp(3, 0)", PercentValue::Clamp(3, 0), 1.0f},
        {"Repeat(25, 10)", PercentValue::Repeat(25, 10), 0.5f},
        {"Repeat(-25, 10)", PercentValue::Repeat(-25, 10), -0.5f},
        {"Repeat(25, -10)", PercentValue::Repeat(25, -10), -0.5f},
        {"Repeat(4, 0)", PercentValue::Repeat(4, 0), 1.0f},
        {"ToInvert(4)", PercentValue(1.0f).ToInvert(4), 0.75f},
        {"ToInvert(0)", PercentValue(1.0f).ToInvert(0), 1.0f},
        {"ToClamp(1)", PercentValue(1.5f).ToClamp(1), 1.0f},
        {"ToClamp(-1)", PercentValue(0.5f).ToClamp(-1), 0.0f},
        {"ToClamp(0)", PercentValue(1.5f).ToClamp(0), 1.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.value.value, c.expected) << c.name;
    }
}

TEST(PercentValueTest, ToIntRoundsHalvesToEven) {
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and go to the even
    // neighbours 12 and 38. NaN and values outside the int32_t range give 0.
    EXPECT_EQ(PercentValue(0.125f).ToInt(), 12);
    EXPECT_EQ(PercentValue(0.375f).ToInt(), 38);
    EXPECT_EQ(PercentValue(-0.5f).ToInt(), -50);
    EXPECT_EQ(PercentValue(std::numeric_limits<float>::quiet_NaN()).ToInt(), 0);
    EXPECT_EQ(PercentValue(1e30f).ToInt(), 0);
}

TEST(PercentValueTest, Multipliers) {
    using M = PercentValue::MultiType;
    struct Case {
        float value;
        M kind;
        float expected;
    };
    // A debuff of -0.5 divides: 1 / (1 + 0.5) = 2/3. A buff of 0.3 adds: 1 + 0.3 = 1.3. Both stay
    // at 1 for the opposite sign, whereas Positive and Negative give 0 there, as does an unlisted
    // kind.
    const Case cases[] = {
        {-0.5f, M::Debuff, 2.0f / 3.0f}, {-0.5f, M::Buff, 1.0f},     {-0.5f, M::Negative, -0.5f},
        {-0.5f, M::Positive, 0.0f},      {-0.5f, M::Value, -0.5f},   {0.3f, M::Debuff, 1.0f},
        {0.3f, M::Buff, 1.3f},           {0.3f, M::Positive, 0.3f},  {0.3f, M::Negative, 0.0f},
        {0.3f, static_cast<M>(9), 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PercentValue(c.value).MultiplierFloat(c.kind), c.expected)
            << c.value << " kind " << static_cast<int>(c.kind);
    }
    EXPECT_FLOAT_EQ(PercentValue(0.3f).Multiply(10.0f, M::Buff), 13.0f);
}

TEST(PercentValueTest, ComparisonEqualityAndText) {
    const PercentValue nan(std::numeric_limits<float>::quiet_NaN());
    // Plain float comparison says NaN differs from itself; here it equals itself and sorts below
    // zero, which gives it a fixed place in an ordering.
    EXPECT_TRUE(nan.Equals(nan));
    EXPECT_EQ(nan.CompareTo(nan), 0);
    EXPECT_EQ(nan.CompareTo(PercentValue::Zero), -1);
    EXPECT_EQ(PercentValue::One.CompareTo(PercentValue::Zero), 1);
    // 0.0 and -0.0 compare equal as floats but differ in bits, so hashing the raw bits would
    // separate them.
    EXPECT_EQ(PercentValue(0.0f).GetHashCode(), PercentValue(-0.0f).GetHashCode());
    EXPECT_TRUE(PercentValue::Zero.IsZero());
    // The zero test has no tolerance: even this subnormal value counts as non-zero.
    EXPECT_TRUE(PercentValue(1e-40f).NonZero());
    EXPECT_TRUE(PercentValue::One.IsOne());
    EXPECT_EQ(PercentValue(0.75f).ToString(), "0.75");
    EXPECT_FLOAT_EQ((PercentValue(0.25f) + PercentValue(0.5f)).value, 0.75f);
    EXPECT_TRUE(std::isinf((PercentValue(1.0f) / PercentValue(0.0f)).value));  // plain division
}
