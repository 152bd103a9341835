/*
 * Covers the conversion between float colours and six-digit hexadecimal RGB text, and the table of
 * named colours built on it. Text carries no alpha: reading gives opaque colours and writing
 * leaves alpha out. The named table ties both directions together, since each entry has to survive
 * the trip through text unchanged.
 */
#include "Runtime/Engine/Values/ColorUtils.h"

#include <gtest/gtest.h>

#include <set>

#include "Runtime/Engine/Helpers/StringExtension.h"

using Quorvik::Engine::ColorUtils;
using Vantor::Color;

namespace {
// Uses plain float equality on purpose, so a channel must be exactly its byte divided by 255.
void ExpectExact(Color actual, Color expected, const char* label) {
    EXPECT_EQ(actual.r, expected.r) << label;
    EXPECT_EQ(actual.g, expected.g) << label;
    EXPECT_EQ(actual.b, expected.b) << label;
    EXPECT_EQ(actual.a, expected.a) << label;
}
}  // namespace

TEST(ColorUtilsTest, ColorFromString) {
    const Color orange(1.0f, 128.0f / 255.0f, 0.0f, 1.0f);
    const Color none(0.0f, 0.0f, 0.0f, 0.0f);
    const struct { const char* text; bool ok; Color color; } cases[] = {
        {"FF8000", true, orange}, {"ff8000", true, orange}, {"ff8000cc", true, orange}, {"FF8000F", true, orange},
        {"FF80", false, none},    {"", false, none},        {"F", false, none},
    };
    for (const auto& c : cases) {
        // The odd start colour shows that a failed read overwrites the output with transparent
        // black.
        Color out(0.3f, 0.3f, 0.3f, 0.3f);
        EXPECT_EQ(ColorUtils::ColorFromString(c.text, out), c.ok) << c.text;
        ExpectExact(out, c.color, c.text);
        ExpectExact(ColorUtils::ColorFromString(c.text), c.color, c.text);
    }
}

// Channels are limited to 0 to 1 first, so 2.0 gives FF and -1.0 gives 00. Halves go to the even
// byte: 1.5 and 2.5 both become 02, and 0.5 * 255 = 127.5 becomes 128, or 80.
TEST(ColorUtilsTest, StringFromColorClampsAndRoundsHalfToEven) {
    EXPECT_EQ(ColorUtils::StringFromColor(Color(1.0f, 0.5f, 0.0f, 0.3f)), "FF8000");
    EXPECT_EQ(ColorUtils::StringFromColor(Color(2.0f, -1.0f, 0.2f, 1.0f)), "FF0033");
    EXPECT_EQ(ColorUtils::StringFromColor(Color(1.5f / 255.0f, 2.5f / 255.0f, 0.0f, 1.0f)), "020200");
    EXPECT_EQ(Quorvik::Engine::StringExtension::ExtToString(Color(0.0f, 0.0f, 1.0f, 1.0f)), "0000FF");
}

TEST(ColorUtilsTest, NamedColoursRoundTripTheirText) {
    const auto& named = ColorUtils::Named();
    std::set<std::string_view> names;
    for (const auto& [name, color] : named) {
        names.insert(name);
        EXPECT_EQ(color.a, 1.0f) << name;
        ExpectExact(ColorUtils::ColorFromString(ColorUtils::StringFromColor(color)), color, std::string(name).c_str());
    }
    // The set merges repeated names, so 140 counts distinct ones.
    EXPECT_EQ(names.size(), 140u);
    EXPECT_EQ(names.count("RebeccaPurple"), 0u);
    EXPECT_EQ(names.count("Gray"), 0u);
    // The table's own bytes are pinned: D8 here and in PaleVioletRed, where CSS has DB.
    EXPECT_EQ(ColorUtils::StringFromColor(ColorUtils::MediumPurple), "9370D8");
    EXPECT_EQ(ColorUtils::StringFromColor(ColorUtils::PaleVioletRed), "D87093");
    EXPECT_EQ(ColorUtils::StringFromColor(ColorUtils::DarkSlateGrey), "2F4F4F");
    EXPECT_EQ(ColorUtils::StringFromColor(ColorUtils::LightGoldenRodYellow), "FAFAD2");
    EXPECT_EQ(named.front().first, "AliceBlue");
    EXPECT_EQ(named.back().first, "YellowGreen");
}
