/*
 * Pins down how enum values convert to and from text, numbers and flag sets, and how floats round
 * up to integers. Four small enums supply the edge cases: a plain one, a flag set that uses the
 * sign bit, one with a negative member, and one too wide for 32 bits. Their EnumNames
 * specialisations provide the name tables and the Flags switch that the tests rely on. The tests
 * then call EnumExtension, EnumUtils and ConvertUtils directly and compare the results with fixed
 * values, including a round trip from value to name and back.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "Runtime/Engine/Values/ConvertUtils.h"
#include "Runtime/Engine/Values/EnumExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace TestEnums {
enum class Mode : int32_t { None = 0, A = 1, B = 2 };
// High occupies the sign bit, so it is negative as an int32_t; a flag test that checked for a
// result greater than zero would miss it.
enum class Bits : int32_t { None = 0, A = 1, B = 2, C = 4, High = INT32_MIN };
enum class Signed : int32_t { Minus = -1, Zero = 0, One = 1 };
// Bit 40 is lost if the value passes through 32 bits: the low half of Top is 0, the same as None.
enum class Wide : int64_t { None = 0, Top = int64_t(1) << 40 };
}  // namespace TestEnums

namespace Quorvik::Engine {
// These specialisations must sit in the namespace of the primary template and come before the
// first use that would instantiate it for the same enum.
template <>
struct EnumNames<TestEnums::Mode> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<TestEnums::Mode> Members[] = {
        {TestEnums::Mode::None, "None"}, {TestEnums::Mode::A, "A"}, {TestEnums::Mode::B, "B"}};
};
template <>
struct EnumNames<TestEnums::Bits> {
    static constexpr bool Flags = true;
    static constexpr EnumMember<TestEnums::Bits> Members[] = {{TestEnums::Bits::None, "None"},
                                                              {TestEnums::Bits::A, "A"},
                                                              {TestEnums::Bits::B, "B"},
                                                              {TestEnums::Bits::C, "C"},
                                                              {TestEnums::Bits::High, "High"}};
};
template <>
struct EnumNames<TestEnums::Signed> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<TestEnums::Signed> Members[] = {
        {TestEnums::Signed::Minus, "Minus"}, {TestEnums::Signed::Zero, "Zero"}, {TestEnums::Signed::One, "One"}};
};
template <>
struct EnumNames<TestEnums::Wide> {
    static constexpr bool Flags = true;
    static constexpr EnumMember<TestEnums::Wide> Members[] = {{TestEnums::Wide::None, "None"},
                                                              {TestEnums::Wide::Top, "Top"}};
};
}  // namespace Quorvik::Engine

using namespace TestEnums;
using Quorvik::Engine::ConvertUtils;
using Quorvik::Engine::EnumExtension;
using Quorvik::Engine::EnumUtils;

TEST(EnumTest, FlagSetNeedsEveryBit) {
    // A mask counts as set when value & mask equals the mask. 6 & 4 is 4, so this holds; 6 & 12 is
    // also 4, not 12, so the next one fails although one bit is shared. An empty mask is contained
    // in any value.
    EXPECT_TRUE(EnumExtension::ExtFlagSet(static_cast<Bits>(6), static_cast<Bits>(4)));
    EXPECT_FALSE(EnumExtension::ExtFlagSet(static_cast<Bits>(6), static_cast<Bits>(12)));
    EXPECT_TRUE(EnumExtension::ExtFlagSet(static_cast<Bits>(6), Bits::None));
    EXPECT_TRUE(EnumExtension::ExtFlagSet(static_cast<Bits>(INT32_MIN | 1), Bits::High));
    EXPECT_FALSE(EnumExtension::ExtFlagSet(Bits::A, Bits::High));
    EXPECT_TRUE(EnumExtension::ExtFlagSet(Wide::Top, Wide::Top));
    EXPECT_FALSE(EnumExtension::ExtFlagSet(Wide::None, Wide::Top));
    // Widening keeps the sign, so High becomes -2147483648 and not the positive 2147483648.
    EXPECT_EQ(EnumExtension::CacheFunc<Bits>::FuncToLong(Bits::High), int64_t(INT32_MIN));
    EXPECT_EQ(EnumExtension::CacheFunc<Bits>::FuncFromLong(4), Bits::C);
    EXPECT_EQ(EnumExtension::ExtToNumber(Mode::B), 2);
}

// Sorting treats the bits as unsigned, so -1 reads as 4294967295 and lands after 0 and 1.
TEST(EnumTest, ValuesAreCachedInUnsignedOrder) {
    const auto& values = EnumUtils::Values<Signed>();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], Signed::Zero);
    EXPECT_EQ(values[1], Signed::One);
    EXPECT_EQ(values[2], Signed::Minus);
    // Equal addresses show that a repeated call returns the same stored list, not a fresh copy.
    EXPECT_EQ(&EnumUtils::Values<Signed>(), &values);
    EXPECT_EQ(EnumUtils::Values<Mode>(), (std::vector<Mode>{Mode::None, Mode::A, Mode::B}));
}

TEST(EnumTest, ParsesNamesNumbersAndFlagLists) {
    const struct { const char* text; bool ok; int32_t value; } cases[] = {
        {"A", true, 1},       {"a", false, 0},        {" B ", true, 2},      {"5", true, 5},
        {"-3", true, -3},     {"+2", true, 2},        {"A, C", true, 5},     {"A,B,C", true, 7},
        {"A,,C", false, 0},   {"A, X", false, 0},     {"", false, 0},        {"   ", false, 0},
        {"99999999999", false, 0}, {"1.5", false, 0}, {"+-1", false, 0},     {"High", true, INT32_MIN},
    };
    // The output starts as C, which is 4, and no row expects 4. A failed parse must therefore
    // overwrite it with 0, not leave it alone. Lists combine by OR: "A, C" gives 1 | 4 = 5, while
    // one empty or unknown entry rejects the whole text.
    for (const auto& c : cases) {
        Bits out = Bits::C;
        EXPECT_EQ(EnumUtils::TryParse(c.text, out), c.ok) << c.text;
        EXPECT_EQ(static_cast<int32_t>(out), c.value) << c.text;
    }
    Wide wide{};
    EXPECT_TRUE(EnumUtils::TryParse("1099511627776", wide));
    EXPECT_EQ(wide, Wide::Top);
}

TEST(EnumTest, NamesCombinationsAndUnnamedValues) {
    EXPECT_EQ(EnumUtils::Name(Mode::A), "A");
    EXPECT_EQ(EnumUtils::Name(static_cast<Mode>(3)), "3");  // not a flag set
    // 5 splits into 4 and 1, listed in ascending order. 9 holds A plus the unnamed bit 8, so the
    // whole number is printed instead of a partial name.
    EXPECT_EQ(EnumUtils::Name(static_cast<Bits>(5)), "A, C");
    EXPECT_EQ(EnumUtils::Name(static_cast<Bits>(8)), "8");
    EXPECT_EQ(EnumUtils::Name(static_cast<Bits>(9)), "9");
    EXPECT_EQ(EnumUtils::Name(Bits::None), "None");
    EXPECT_EQ(EnumUtils::Name(Signed::Minus), "Minus");
    EXPECT_EQ(EnumUtils::Name(static_cast<Signed>(-7)), "-7");
    for (int32_t v : {0, 1, 3, 5, 6, 7}) {
        Bits back{};
        ASSERT_TRUE(EnumUtils::TryParse(EnumUtils::Name(static_cast<Bits>(v)), back)) << v;
        EXPECT_EQ(static_cast<int32_t>(back), v);
    }
}

TEST(ConvertUtilsTest, ToIntCeil) {
    // Without the check, a tiny excess such as 2.000001 already rounds up to 3. With it, small
    // excesses are dropped: 2.011 still gives 2 and 2.012 gives 3. Negative values move towards
    // zero (-1.5 to -1), and a value too large for int32_t saturates.
    const struct { float value; bool check; int32_t expected; } cases[] = {
        {2.0f, false, 2},   {2.000001f, false, 3}, {-1.5f, false, -1}, {2.012f, true, 3},
        {2.011f, true, 2},  {2.02f, true, 3},      {2.01f, true, 2},   {2.005f, true, 2},
        {-1.5f, true, -1},  {3.0f, true, 3},       {1e20f, false, INT32_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertUtils::ToIntCeil(c.value, c.check), c.expected) << c.value << " " << c.check;
    }
}
