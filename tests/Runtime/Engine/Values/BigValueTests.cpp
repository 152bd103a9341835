/*
 * Pins down a decimal number type that stores a signed leading digit, a signed count of millionths
 * and a power of ten called the grade. Construction, parsing and arithmetic must end in this one
 * normal form, because equality, ordering and hashing work on the three fields. The remaining
 * tests follow a value out to display text, exact text, JSON and double, and back where a way back
 * exists. Most expectations compare with a freshly built value, so they rely on the normalisation
 * tests holding.
 */
#include "Runtime/Engine/Values/BigValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Runtime/Engine/Values/ValueLog.h"

using namespace Quorvik::Engine;

namespace {

// Compares the stored fields instead of using Equals, so a value that is right in size but not
// normalised still fails.
void ExpectFields(const BigValue& value, int32_t major, int32_t minor, int32_t grade, const std::string& what) {
    EXPECT_EQ(value.major, major) << what;
    EXPECT_EQ(value.minor, minor) << what;
    EXPECT_EQ(value.grade, grade) << what;
}

BigValue Power(int32_t grade) { return BigValue::New(1, grade); }

}  // namespace

// Zero discards its grade, so 17 becomes 0 and there is a single zero. For negative values both
// parts carry the sign: -0.125 is -1.25 times 10^-1, stored as -1, -250000 and -1.
TEST(BigValueTest, Normalisation) {
    ExpectFields(BigValue::New(0, 17), 0, 0, 0, "zero");
    ExpectFields(BigValue::New(0.5f, 0), 5, 0, -1, "half");
    ExpectFields(BigValue::New(-0.125f, 0), -1, -250000, -1, "negative eighth");
    ExpectFields(BigValue::New(1234567, 0), 1, 234567, 6, "1234567");
    ExpectFields(BigValue::New(1.5f, 3), 1, 500000, 3, "1.5 thousand");
    ExpectFields(BigValue(12), 1, 200000, 1, "from an integer");
}

// Without the second normalisation 9.999999 would keep a carry of 1000000 millionths. It has to
// become 1 with the grade raised by one, and be equal to a ten built directly.
TEST(BigValueTest, RoundingCarryRenormalises) {
    // Single-precision rounding carries the millionths to a whole unit at the top of a decade.
    ExpectFields(BigValue::New(9.999999f, 0), 1, 0, 1, "9.999999");
    ExpectFields(BigValue::New(9999999, 0), 1, 0, 7, "9999999");
    ExpectFields(BigValue::New(-9.999999f, 0), -1, 0, 1, "-9.999999");
    EXPECT_TRUE(BigValue::New(9.999999f, 0).Equals(BigValue::New(10, 0)));
    EXPECT_EQ(BigValue::New(9999999, 0).CompareTo(BigValue::New(1, 7)), 0);
}

// Digits are cut, not rounded: 999999 shows 999.9K, since rounding would give 1000K. Values under
// a thousand have up to two decimals, suffixed ones up to one, and trailing zeros go. The grade
// beyond a multiple of three moves into the number: 7.5 at grade 20 is 750 times 10^18, so 750AB.
TEST(BigValueTest, Format) {
    const struct {
        BigValue value;
        bool science;
        const char* text;
    } cases[] = {
        {BigValue::New(5, 0), false, "5"},
        {BigValue::New(5.05f, 0), false, "5.05"},
        {BigValue::New(0.5f, 0), false, "0.5"},
        {BigValue::New(12, 0), false, "12"},
        {BigValue::New(53.21f, 0), false, "53.21"},
        {BigValue::New(999, 0), false, "999"},
        {BigValue::New(1000, 0), false, "1K"},
        {BigValue::New(1234567, 0), false, "1.2M"},
        {BigValue::New(1234567, 0), true, "1.23E6"},
        {BigValue::New(12500, 0), false, "12.5K"},
        {BigValue::New(12500, 0), true, "1.25E4"},
        {BigValue::New(999999, 0), false, "999.9K"},
        {BigValue::New(999999, 0), true, "9.99E5"},
        {Power(15), false, "1AA"},
        {Power(15), true, "1E15"},
        {Power(18), false, "1AB"},
        {Power(20), false, "100AB"},
        {BigValue::New(7.5f, 20), false, "750AB"},
        {Power(90), false, "1BA"},
        {Power(1887), false, "1YY"},
        {Power(1890), false, "1"},
        {BigValue::New(-0.125f, 0), false, "-0.12"},
        {BigValue::Zero, false, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.Format(c.science), c.text) << c.text;
}

// Pairs start at grade 15, advance every three grades and use the 25 letters A to Y. Grade 87 is
// pair (87 - 15) / 3 = 24, AY, and grade 90 is pair 25, BA. The 625 pairs cover 1875 grades, so
// 1889 is the last with a letter.
TEST(BigValueTest, Letters) {
    const struct {
        int32_t grade;
        const char* letter;
    } cases[] = {{-2, ""}, {2, ""}, {3, "K"}, {5, "K"}, {6, "M"}, {9, "B"}, {12, "T"}, {14, "T"},
                 {15, "AA"}, {17, "AA"}, {18, "AB"}, {87, "AY"}, {90, "BA"}, {1889, "YY"}, {1890, ""}};
    for (const auto& c : cases) EXPECT_EQ(BigValue::FormatLetter(c.grade), c.letter) << c.grade;
}

TEST(BigValueTest, TextForm) {
    EXPECT_EQ(BigValue::New(1500, 0).ToString(), "1.500000E+3");
    EXPECT_EQ(BigValue::New(0.25f, 0).ToString(), "2.500000E-1");
    EXPECT_EQ(BigValue::Zero.ToString(), "0.000000E+0");
    EXPECT_EQ(BigValue::New(-1500, 0).ToString(), "-1.500000E+3");

    const struct {
        const char* text;
        bool ok;
        int32_t major, minor, grade;
    } cases[] = {
        {"0.000000E+0", true, 0, 0, 0},
        {"1.500000E+3", true, 1, 500000, 3},
        {"2.500000E-1", true, 2, 500000, -1},
        {"5E3", true, 5, 0, 3},           // "E" at index 1: the whole text is one float
        {" 1.5 E 3 ", true, 1, 500000, 3},  // white space around both parts
        {"12", true, 1, 200000, 1},
        {"", false, 0, 0, 0},
        {"abc", false, 0, 0, 0},
        {"1.5Ex", false, 0, 0, 0},
        {"nanE3", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Starts from a non-zero value so that a failed parse is seen to overwrite its output with
        // zero.
        BigValue value = BigValue::New(7, 7);
        EXPECT_EQ(BigValue::TryParse(c.text, value), c.ok) << c.text;
        ExpectFields(value, c.major, c.minor, c.grade, c.text);
    }
    // The text carries all six digits of the millionths, so the round trip is exact. Grade 300 is
    // beyond float range, so the mantissa and the grade have to be read separately.
    for (const BigValue& value : {BigValue::New(1234567, 0), BigValue::New(-0.125f, 0), Power(300), BigValue::New(3, -20)}) {
        BigValue back;
        ASSERT_TRUE(BigValue::TryParse(value.ToString(), back));
        EXPECT_TRUE(back.Equals(value)) << value.ToString();
    }
}

TEST(BigValueTest, StoredJsonForm) {
    EXPECT_EQ(BigValue::New(1500, 0).ToJson(), R"({"real":1.5,"grade":3})");
    BigValue value = BigValue::New(1, 1);
    // Blank text is the one input here that returns false. Malformed text and an empty object
    // return true, and the value is zero in these cases too, so the return value does not tell
    // whether a number was read.
    EXPECT_FALSE(BigValue::TryJson("   ", value));
    EXPECT_TRUE(value.Equals(BigValue::Zero));
    // Resets to a non-zero value, otherwise the zero left by the previous call would hide a
    // missing write.
    value = BigValue::New(1, 1);
    EXPECT_TRUE(BigValue::TryJson("not json", value));
    EXPECT_TRUE(value.Equals(BigValue::Zero));
    EXPECT_TRUE(BigValue::TryJson("{}", value));
    EXPECT_TRUE(value.Equals(BigValue::Zero));
    // Key order does not matter, and 15 times 10^3 is normalised on reading to 1.5 times 10^4.
    EXPECT_TRUE(BigValue::TryJson(R"({"grade":3,"real":15})", value));
    ExpectFields(value, 1, 500000, 4, "unnormalised record");
    const BigValue odd = BigValue::New(1.234567f, -9);
    ASSERT_TRUE(BigValue::TryJson(odd.ToJson(), value));
    EXPECT_TRUE(value.Equals(odd));
}

TEST(BigValueTest, Arithmetic) {
    EXPECT_TRUE((BigValue::New(1500, 0) + BigValue::New(500, 0)).Equals(BigValue::New(2000, 0)));
    EXPECT_TRUE((BigValue::New(5, 0) - BigValue::New(5, 0)).Equals(BigValue::Zero));
    EXPECT_TRUE((Power(20) + BigValue::New(1, 0)).Equals(Power(20)));  // the small term vanishes
    // The result is negative and of another grade than its inputs: 1000 - 1000000 = -999000.
    EXPECT_TRUE((Power(3) - Power(6)).Equals(BigValue::New(-999, 3)));
    EXPECT_TRUE((BigValue::New(5, 0) * 3).Equals(BigValue::New(15, 0)));
    EXPECT_TRUE((BigValue::New(5, 3) * 0.5f).Equals(BigValue::New(2500, 0)));
    EXPECT_TRUE(BigValue::Lerp(BigValue::New(10, 0), BigValue::New(20, 0), 0.5f).Equals(BigValue::New(15, 0)));
    // The value with the smaller leading digit wins: 2 at grade 1 is 20, against 3.
    EXPECT_TRUE(BigValue::Max(BigValue::New(3, 0), BigValue::New(2, 1)).Equals(BigValue::New(2, 1)));
}

TEST(BigValueTest, ComparisonsAndHash) {
    // Decided by grade alone, 3 against 2, although 999 has the larger leading digit.
    EXPECT_TRUE(BigValue::New(1, 3) > BigValue::New(999, 0));
    EXPECT_TRUE(BigValue::New(2, 3) >= BigValue::New(2000, 0));
    EXPECT_TRUE(BigValue::New(2, 3) == BigValue::New(2000, 0));
    EXPECT_FALSE(BigValue::New(2, 3) != BigValue::New(2000, 0));
    // Grade and major are equal here, so only the millionths, 500000 against 600000, decide.
    EXPECT_TRUE(BigValue::New(15, 0) < BigValue::New(16, 0));
    // Grade first: zero (grade 0) is above one half (grade -1).
    EXPECT_TRUE(BigValue::Zero > BigValue::New(0.5f, 0));
    EXPECT_EQ(BigValue::New(1, 3).CompareTo(BigValue::New(2, 3)), -1);
    EXPECT_EQ(BigValue::New(2, 3).CompareTo(BigValue::New(1, 2)), 1);
    // 1234 * 42^3 + grade * 42^2 + major * 42 + minor, wrapping.
    const BigValue value = BigValue::New(1.5f, 3);
    // Worked through, the fields 1, 500000 and 3 give 91929926. Unsigned arithmetic keeps a wrap
    // well defined.
    EXPECT_EQ(value.GetHashCode(), static_cast<int32_t>(((1234u * 42u + 3u) * 42u + 1u) * 42u + 500000u));
}

TEST(BigValueTest, ToDouble) {
    EXPECT_DOUBLE_EQ(static_cast<double>(BigValue::New(1500, 0)), 1500.0);
    std::vector<std::string> errors;
    // The sink holds a reference to the local vector, so it is removed before the assertion that
    // can leave the test early.
    ValueLog::SetSink([&](Vantor::LogType type, const std::string& sender, const std::string& text) {
        if (type == Vantor::LogType::Error && sender == "BigValue") errors.emplace_back(text);
    });
    // A double could hold 10^60, yet the conversion returns 0 and logs a single error with the
    // value in its text form.
    EXPECT_EQ(static_cast<double>(Power(60)), 0.0);
    ValueLog::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Overflow conversion to double value=<1.000000E+60>");
}

TEST(BigValueTest, HostileInputsStayDefined) {
    // Values the float range cannot hold give some value, never undefined behaviour.
    const BigValue huge = BigValue::New(3.0e38f, 0) * 1.0e30f;
    (void)huge.Format(false);
    (void)huge.ToString();
    BigValue parsed;
    // The grade is the largest 32-bit integer. The sum that follows uses the smallest, so the gap
    // between the two grades no longer fits in 32 bits; the smallest is written as a subtraction
    // because its digits alone exceed int.
    EXPECT_TRUE(BigValue::TryParse("1.0E2147483647", parsed));
    (void)(parsed + BigValue::New(1, -2147483647 - 1));
    // NaN must become zero, since no leading digit can be taken from it.
    EXPECT_TRUE(BigValue::New(std::nanf(""), 0).Equals(BigValue::Zero));
}
