/*
 * Checks the text helpers of StringExtension: naming, cutting, number parsing and printing,
 * composite formats and Base64 codecs. The parsers come in two styles, a Try form that returns
 * success and sets its output, and a plain form that logs and returns the zero value. Numbers use
 * the invariant form regardless of locale unless a NumberFormat is passed in. LogCapture counts
 * the lines written, so the tests also settle which failures stay silent.
 */
#include "Runtime/Engine/Helpers/StringExtension.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Engine/Values/DataUtils.h"
#include "tests/Runtime/Engine/Helpers/LogCapture.h"

using Quorvik::Engine::StringExtension;
using Quorvik::Engine::NumberFormat;

namespace TestText {
enum class Tab : int32_t { None = 0, Shop = 1, Map = 2 };
}
namespace Quorvik::Engine {
// Supplies the names that the enum parser and printer use, and must precede their first use with
// Tab.
template <>
struct EnumNames<TestText::Tab> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<TestText::Tab> Members[] = {
        {TestText::Tab::None, "None"}, {TestText::Tab::Shop, "Shop"}, {TestText::Tab::Map, "Map"}};
};
}  // namespace Quorvik::Engine

TEST(StringExtensionTest, SnakeCase) {
    // A run of capitals stays one word when a lower-case word follows, as in gui_screen, but a
    // text of capitals alone is split letter by letter. Each digit gets its own underscore, so
    // Level10 becomes level_1_0, and an existing underscore is not doubled.
    const struct { const char* in; const char* out; } cases[] = {
        {"GUIScreenGame", "gui_screen_game"}, {"UIButton", "ui_button"}, {"Season2", "season_2"},
        {"Level10", "level_1_0"},             {"ABC", "a_b_c"},          {"already_Snake", "already_snake"},
        {"lower", "lower"},                   {"  ", "  "},              {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtension::ExtToSnakeCase(c.in), c.out) << c.in;
}

TEST(StringExtensionTest, TruncateAndBetween) {
    // The limit counts the kept text only, so the result with its three dots can be longer than
    // the limit. Blank text becomes empty.
    EXPECT_EQ(StringExtension::ExtTruncate("abcdef", 3), "abc...");
    EXPECT_EQ(StringExtension::ExtTruncate("abc", 3), "abc");
    EXPECT_EQ(StringExtension::ExtTruncate("   ", 2), "");
    // Lengths count UTF-16 units and never split a character.
    EXPECT_EQ(StringExtension::ExtTruncate("\xC3\xA9t\xC3\xA9", 3), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(StringExtension::ExtTruncate("\xC3\xA9t\xC3\xA9!", 2), "\xC3\xA9t...");
    // The emoji takes two UTF-16 units, so a cut after 2 would fall inside it. The whole character
    // is left out and only "a" stays.
    EXPECT_EQ(StringExtension::ExtTruncate("a\xF0\x9F\x98\x80", 2), "a...");
    std::string between;
    // With equal delimiters the closing one is searched after the opening one, otherwise the same
    // quote would match twice.
    EXPECT_TRUE(StringExtension::ExtTryToBetween("x'abc'y", '\'', '\'', between));
    EXPECT_EQ(between, "abc");
    EXPECT_TRUE(StringExtension::ExtTryToBetween("a<b>c", '<', '>', between));
    EXPECT_EQ(between, "b");
    // A closing mark before the opening one does not count, and the "b" from the call before is
    // cleared.
    EXPECT_FALSE(StringExtension::ExtTryToBetween("a>b<c", '<', '>', between));
    EXPECT_EQ(between, "");
    EXPECT_FALSE(StringExtension::ExtTryToBetween(" ", '<', '>', between));
}

TEST(StringExtensionTest, NumbersAndBooleansUseTheInvariantForm) {
    // Whole numbers are accepted as well, with anything but 0 being true. Blanks around the text
    // and letter case do not matter.
    const struct { const char* text; bool ok; bool value; } bools[] = {
        {"TRUE", true, true}, {" false ", true, false}, {"2", true, true}, {"0", true, false},
        {"-1", true, true},   {"yes", false, false},    {"", false, false},
    };
    for (const auto& c : bools) {
        // Starts as the opposite of the expected value, so the check fails if the parser leaves it
        // untouched.
        bool out = !c.value;
        EXPECT_EQ(StringExtension::ExtTryToBool(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    // One past the largest 32-bit value fails with 0 and is not wrapped or held at the limit. A
    // leading plus is allowed, a group separator is not.
    const struct { const char* text; bool ok; int32_t value; } ints[] = {
        {" 42 ", true, 42}, {"+7", true, 7},  {"-2147483648", true, INT32_MIN}, {"2147483648", false, 0},
        {"1.0", false, 0},  {"1,000", false, 0}, {"", false, 0},             {"+-1", false, 0},
    };
    for (const auto& c : ints) {
        int32_t out = 99;
        EXPECT_EQ(StringExtension::ExtTryToInt(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    // A value too large for a float is a failure and not infinity, and the words and hexadecimal
    // forms that C parsers take are refused.
    const struct { const char* text; bool ok; float value; } floats[] = {
        {"1.5e2", true, 150.0f}, {"1,5", false, 0.0f}, {" -0.25 ", true, -0.25f}, {"+3", true, 3.0f},
        {".5", true, 0.5f},      {"inf", false, 0.0f}, {"0x10", false, 0.0f},    {"", false, 0.0f},
        {"1e99", false, 0.0f},
    };
    for (const auto& c : floats) {
        float out = 9.0f;
        EXPECT_EQ(StringExtension::ExtTryToFloat(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    EXPECT_EQ(StringExtension::ExtToString(true), "True");
    EXPECT_EQ(StringExtension::ExtToString(false), "False");
    EXPECT_EQ(StringExtension::ExtToString(int64_t(-9000000000)), "-9000000000");
}

TEST(StringExtensionTest, FloatTextReadsBack) {
    // Prints the shortest digits that read back to the same float. The exponent form starts at
    // 1E+07 and below 0.0001, with at least two exponent digits.
    const struct { float value; const char* text; } cases[] = {
        {0.5f, "0.5"}, {2.0f, "2"}, {-1.25f, "-1.25"}, {0.1f, "0.1"}, {1234567.0f, "1234567"},
        {1e7f, "1E+07"}, {0.0001f, "0.0001"}, {1e-5f, "1E-05"}, {3.4028235e38f, "3.4028235E+38"},
    };
    for (const auto& c : cases) {
        const std::string text = StringExtension::ExtToString(c.value);
        EXPECT_EQ(text, c.text);
        float back = 0;
        ASSERT_TRUE(StringExtension::ExtTryToFloat(text, back)) << text;
        EXPECT_EQ(back, c.value) << text;
    }
    EXPECT_EQ(StringExtension::ExtToString(0.1), "0.1");
    // Doubles switch to the exponent form later, at 1E+15, so a 15-digit whole number still prints
    // in full.
    EXPECT_EQ(StringExtension::ExtToString(1e15), "1E+15");
    EXPECT_EQ(StringExtension::ExtToString(123456789012345.0), "123456789012345");
}

TEST(StringExtensionTest, PlainParsersLogAndGiveZero) {
    LogCapture log;
    EXPECT_EQ(StringExtension::ExtToInt("12x"), 0);
    // Enum names are matched with their case. The zero value returned is also a real member, None,
    // so only the log tells a failure from a stored None.
    EXPECT_EQ(StringExtension::ExtToEnum<TestText::Tab>("shop"), TestText::Tab::None);
    EXPECT_EQ(StringExtension::ExtToEnum<TestText::Tab>("Map"), TestText::Tab::Map);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].text.find("Int32=12x"), std::string::npos);
    EXPECT_NE(log.lines[1].text.find("Enum=shop"), std::string::npos);
    EXPECT_EQ(log.lines[1].type, Vantor::LogType::Error);
    EXPECT_EQ(StringExtension::ExtToString(TestText::Tab::Shop), "Shop");
}

TEST(StringExtensionTest, FormatCatchesBadFormats) {
    LogCapture log;
    EXPECT_EQ(StringExtension::ExtFormat("{0} of {1}", {"3", "5"}), "3 of 5");
    // A positive width pads on the left and a negative one on the right, and doubled braces print
    // as one.
    EXPECT_EQ(StringExtension::ExtFormat("[{0,4}|{0,-4}] {{x}}", {"ab"}), "[  ab|ab  ] {x}");
    EXPECT_EQ(StringExtension::ExtFormat("{0:N0}", {"1000"}), "1000");  // a text ignores its format
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(StringExtension::ExtFormat("{1}", {"a"}), "");
    EXPECT_EQ(StringExtension::ExtFormat("{0", {"a"}), "");
    EXPECT_EQ(StringExtension::ExtFormat("a}", {}), "");
    // An empty format is no error: four calls return empty text but only three warnings are
    // logged.
    EXPECT_EQ(StringExtension::ExtFormat("", {"a"}), "");
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].text.find("string={1} args=1 error=<"), std::string::npos);
    EXPECT_EQ(log.lines[0].type, Vantor::LogType::Warning);
}

TEST(StringExtensionTest, FormatItemsOfNumbersUseTheInvariantCulture) {
    using Arg = StringExtension::FormatArg;
    // Arguments keep their type, so the format can act on a number. The sign is not counted in D5,
    // giving -00042, and it disappears when the result rounds to zero, so -0.04 with N1 is 0.0. P
    // multiplies by 100 first: 0.125 becomes 12.5 %. The currency literal is split in two because
    // a hex escape would otherwise swallow the digit 5 after it.
    const struct {
        const char* format;
        Arg arg;
        const char* text;
    } cases[] = {
        {"{0:N0}", 1000, "1,000"},          {"{0:N}", 1234567.891, "1,234,567.89"}, {"{0:N1}", -0.04, "0.0"},
        {"{0:F2}", 3.14159, "3.14"},        {"{0:F0}", 2.5f, "3"},                 {"{0:D5}", -42, "-00042"},
        {"{0:X}", 255, "FF"},               {"{0:x4}", 255, "00ff"},               {"{0:P1}", 0.125, "12.5 %"},
        {"{0:E2}", 12345.0, "1.23E+004"},   {"{0:G3}", 0.000012345, "1.23E-05"},   {"{0}", 0.1f, "0.1"},
        {"{0}", int64_t{-9000000000}, "-9000000000"}, {"{0:0.00}", 7.0, "7.00"}, {"{0:#,##0.#}", 12345.67, "12,345.7"},
        {"{0:00}", 7, "07"},                {"{0,6:N0}", 1000, " 1,000"},          {"{0:C}", 5, "\xC2\xA4" "5.00"},
        // Fixed digits: the exact binary value decides, and a tie rounds away from zero.
        {"{0:F2}", 0.125, "0.13"},          {"{0:F2}", -0.125, "-0.13"},           {"{0:F2}", 0.125f, "0.13"},
        {"{0:F0}", 0.5, "1"},               {"{0:F0}", 9.5, "10"},                 {"{0:F1}", 0.15, "0.1"},  // 0.1499999...
        {"{0:F1}", 0.25, "0.3"},            {"{0:F}", 99.999, "100.00"},           {"{0:N0}", 999999.5, "1,000,000"},
        {"{0:F2}", 1e-300, "0.00"},         {"{0:0.0}", 0.45, "0.5"},              {"{0:P0}", 0.125, "13 %"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtension::ExtFormat(c.format, {c.arg}), c.text) << c.format;
    LogCapture log;
    EXPECT_EQ(StringExtension::ExtFormat("{0:D2}", {1.5}), "");  // whole-number formats refuse a fraction
    EXPECT_EQ(StringExtension::ExtFormat("{0:Q}", {1}), "");
    ASSERT_EQ(log.lines.size(), 2u);
}

TEST(StringExtensionTest, FormatWithALanguagesSeparators) {
    const NumberFormat german = NumberFormat::Language("German");
    EXPECT_EQ(StringExtension::ExtFormat(german, "{0:F} / {1:N0}", {2.5f, 12345}), "2,50 / 12.345");
    // French groups digits with U+202F, a narrow no-break space of three bytes in UTF-8. The
    // literal is split so that the hex escape ends before "234".
    EXPECT_EQ(StringExtension::ExtFormat(NumberFormat::Language("French"), "{0:N1}", {1234.5}), "1\xE2\x80\xAF" "234,5");
    // A name without an entry falls back to the same separators as English instead of failing.
    for (const char* none : {"", "Unknown", "Klingon", "English"})
        EXPECT_EQ(StringExtension::ExtFormat(NumberFormat::Language(none), "{0:N2}", {1234.5}), "1,234.50") << none;
    // Texts and the invariant form are unchanged.
    EXPECT_EQ(StringExtension::ExtFormat(german, "{0}", {"1.5"}), "1.5");
    // The language travels with the argument only, so a call without one still writes a point
    // after the German calls.
    EXPECT_EQ(StringExtension::ExtFormat("{0:F}", {2.5f}), "2.50");
}

TEST(StringExtensionTest, TryCodecsWarnOnBadInputOnly) {
    LogCapture log;
    std::string out = "stale";
    // Empty input is refused without a warning, since having nothing to decode is not damaged
    // data.
    EXPECT_FALSE(StringExtension::ExtTryDecodeBase64("", out));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(StringExtension::ExtTryDecodeBase64("%%%", out));
    EXPECT_EQ(out, "");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("[Decode Base64]:base64=%%% error=<"), std::string::npos);

    std::string packed;
    ASSERT_TRUE(StringExtension::ExtTryEncodeCompressBase64("{\"level\":1}", packed));
    ASSERT_TRUE(StringExtension::ExtTryDecodeCompressBase64(packed, out));
    EXPECT_EQ(out, "{\"level\":1}");
    EXPECT_FALSE(StringExtension::ExtTryDecodeCompressBase64("Zm9vYmFy", out));  // Base64, but not deflate
    EXPECT_NE(log.lines.back().text.find("[Decode Compress64]:base64=Zm9vYmFy"), std::string::npos);

    // Builds the link form step by step, compressing first and then encoding, so the decoder has
    // to undo the steps in reverse order.
    const std::string link = Quorvik::Engine::DataUtils::ToUrlBase64(
        Quorvik::Engine::DataUtils::ToCompress(Quorvik::Engine::DataUtils::FromUTF8("{\"quor\":1}")).Value());
    ASSERT_TRUE(StringExtension::ExtTryDecodeUrlCompressBase64(link, out));
    EXPECT_EQ(out, "{\"quor\":1}");
    // Five characters cannot be Base64: the one left over after a group of four holds only 6 bits,
    // less than a byte.
    EXPECT_FALSE(StringExtension::ExtTryDecodeUrlCompressBase64("abcde", out));
    EXPECT_NE(log.lines.back().text.find("[Decode Compress Base64]:base64=abcde"), std::string::npos);

    // The input is raw bytes and not valid UTF-8. Plain Base64 gives "+/8=", and the URL form
    // swaps in "-" and "_" and drops the padding.
    ASSERT_TRUE(StringExtension::ExtTryEncodeUrlBase64("\xFB\xFF", out));
    EXPECT_EQ(out, "-_8");
    EXPECT_EQ(StringExtension::ExtEncodeBase64("foobar"), "Zm9vYmFy");
    EXPECT_FALSE(StringExtension::ExtDecodeCompressBase64("%%"));
}
