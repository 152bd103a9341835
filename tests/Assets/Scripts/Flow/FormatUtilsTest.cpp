/*
 * Pins the exact strings that FormatUtils produces for money, plain numbers, durations, levels and
 * costs. The number tests call it directly, while the tests on the fixture first launch the
 * language tables and settings, because their texts come from there. Most tests are tables of a
 * result and its expected text. In the localised tables the calls run while the table is being
 * built, so Launch has to come before it.
 */
#include "Assets/Scripts/Flow/FormatUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "tests/Assets/Scripts/Flow/FlowTexts.h"

using Quorvik::Engine::BigValue;
using Quorvik::Engine::CapacityInteger;
using Quorvik::Engine::CostValue;
using Quorvik::Engine::MoneyValue;
using Quorvik::Engine::TimeSpan;
using namespace std::chrono_literals;

namespace {

// The text that comes back in place of a localised one that cannot be found.
constexpr const char* Marker = "|*|=|*|";
const std::string Coins = "<sprite=\"TextSprites\" name=\"Coins\">";
const std::string Time = "<sprite=\"TextSprites\" name=\"Time\">";

// The tests without a launch use the suite name FormatUtilsNumbers, since googletest does not
// allow TEST and TEST_F to share a suite.
class FormatUtilsTest : public FlowTests::FlowTexts {};

// Sets the fields directly, so a test can pass values in any form, even a mantissa far out of
// range. minor counts millionths: Big(1, 234567, 3) is 1.234567 times 10 to the third, and a
// negative value carries the sign in both parts.
BigValue Big(int32_t major, int32_t minor, int32_t grade) {
    BigValue value;
    value.major = major;
    value.minor = minor;
    value.grade = grade;
    return value;
}

TEST(FormatUtilsNumbers, InfiniteMoneyFormat) {
    struct Case {
        BigValue value;
        bool science;
        const char* text;
    };
    // Digits are cut, not rounded: 123.4567 reads 123.45 and 999 stays 999. Below a thousand two
    // decimals are kept, with a suffix only one, and trailing zeros go, so 1050 becomes 1.0K and
    // then 1K. The science flag writes the exponent in place of the letters. Grade 63 lies past
    // the last suffix and shows the bare number.
    const std::vector<Case> cases = {
        {Big(1, 234567, 0), false, "1.23"},   {Big(1, 234567, 1), false, "12.34"},
        {Big(1, 234567, 2), false, "123.45"}, {Big(1, 234567, 3), false, "1.2K"},
        {Big(1, 234567, 4), false, "12.3K"},  {Big(1, 234567, 5), false, "123.4K"},
        {Big(1, 50000, 3), false, "1K"},      {Big(-1, -500000, 3), false, "-1.5K"},
        {Big(2, 0, 63), false, "2"},          {Big(1, 234567, 6), true, "1.23E6"},
        {Big(1, 0, 6), true, "1E6"},          {Big(0, 0, 3), true, "0"},
        {Big(5, 0, -1), false, "0.5"},        {Big(1, 0, 60), false, "1AP"},
        {Big(9, 990000, 2), false, "999"},    {Big(1, 200000, 0), false, "1.2"},
        {Big(1, 234567, 9), true, "1.23E9"},  {Big(1, 500000, 7), true, "1.5E7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatUtils::InfiniteMoneyFormat(c.value, c.science), c.text)
            << c.value.major << "+" << c.value.minor << "e" << c.value.grade;
    // The normal constructor's values read the same.
    EXPECT_EQ(FormatUtils::InfiniteMoneyFormat(BigValue::New(1500, 0), false), "1.5K");
    EXPECT_EQ(FormatUtils::InfiniteMoneyFormat(BigValue::New(-1.5f, 3), false), "-1.5K");
    // A mantissa far out of range does not overflow the digits.
    EXPECT_FALSE(FormatUtils::InfiniteMoneyFormat(Big(2000000000, 0, 0), false).empty());
}

// The map is keyed by the power of ten. In steps of three, 3 to 60 makes twenty keys; counting
// from AA at 15, AP is the sixteenth pair, at 15 + 15 * 3 = 60.
TEST(FormatUtilsNumbers, LetterNotationHoldsTwentySuffixes) {
    const auto& letters = FormatUtils::LetterNotation();
    ASSERT_EQ(letters.size(), 20u);
    EXPECT_EQ(letters.at(3), "K");
    EXPECT_EQ(letters.at(15), "AA");
    EXPECT_EQ(letters.at(60), "AP");
}

// Groups of three digits are split by commas with the sign kept in front, and a currency amount is
// filled up to two decimals, so 4.5 reads 4.50.
TEST(FormatUtilsNumbers, PlainNumbersGroupAndKeepTheirDecimals) {
    EXPECT_EQ(FormatUtils::IntValue(1234567), "1,234,567");
    EXPECT_EQ(FormatUtils::LongValue(-5000000000LL), "-5,000,000,000");
    EXPECT_EQ(FormatUtils::FormatMultiplier(2000), "x2,000");
    EXPECT_EQ(FormatUtils::FormatCurrency(4.5, "USD"), "4.50 USD");
    EXPECT_EQ(FormatUtils::TextSpriteFormat("A", "B"), "<sprite=\"A\" name=\"B\">");
}

TEST_F(FormatUtilsTest, DurationsTakeTheLanguagesFormats) {
    Launch(true);
    struct Case {
        std::string text;
        std::string expected;
    };
    // FormatTimer rounds halves to the even second: 2.5 gives 2, but 3.5 gives 4. FormatTime shows
    // two units, or three with its first flag, and stops at a zero unit, so 24h 30min is just 1d
    // even with the flag. Its last flag adds the clock sprite, whereas for Format4DigitTimer that
    // is the first flag. There the last flag drops the seconds, except below one minute, where 30s
    // reads 00m 00s. Negative spans count as zero.
    const std::vector<Case> cases = {
        {FormatUtils::FormatTimer(2500ms, false), "2s"},
        {FormatUtils::FormatTimer(3500ms, false), "4s"},
        {FormatUtils::FormatTimer(3499ms, false), "3s"},
        {FormatUtils::FormatTimer(2500ms, true), Time + " 2s"},
        {FormatUtils::FormatTime(24h, false, false), "1d"},
        {FormatUtils::FormatTime(24h + 30min, true, false), "1d"},
        {FormatUtils::FormatTime(26h + 30min, false, false), "1d 2h"},
        {FormatUtils::FormatTime(26h + 30min, true, false), "1d 2h 30m"},
        {FormatUtils::FormatTime(2h, true, false), "2h"},
        {FormatUtils::FormatTime(2h + 5min + 7s, false, false), "2h 5m"},
        {FormatUtils::FormatTime(2h + 5min + 7s, true, false), "2h 5m 7s"},
        {FormatUtils::FormatTime(5min, false, false), "5m"},
        {FormatUtils::FormatTime(5min + 7s, false, false), "5m 7s"},
        {FormatUtils::FormatTime(7s, false, true), Time + " 7s"},
        {FormatUtils::FormatTime(0s, false, false), "0s"},
        {FormatUtils::FormatTime(-30s, false, false), "0s"},
        {FormatUtils::Format4DigitTimer(-30s, false, false), "00m 00s"},
        {FormatUtils::Format4DigitTimer(7s, false, false), "00m 07s"},
        {FormatUtils::Format4DigitTimer(5min + 7s, false, false), "05m 07s"},
        {FormatUtils::Format4DigitTimer(5min + 7s, false, true), "05m"},
        {FormatUtils::Format4DigitTimer(30s, false, true), "00m 00s"},
        {FormatUtils::Format4DigitTimer(3h + 4min + 5s, false, false), "03h 04m"},
        {FormatUtils::Format4DigitTimer(49h, true, false), Time + " 02d 01h"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(FormatUtilsTest, LocaleTextsFillTheLanguagesFormats) {
    Launch(true);
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::string points = "<sprite=\"TextSprites\" name=\"Points\">";
    const std::string heart = "<sprite=\"TextSprites\" name=\"Heart\">";
    // A value above its capacity is shown at the capacity, so 30 of 10 reads 10/10. A monthly
    // level has no requirement text and gives the marker even with the settings loaded. The last
    // two rows return the raw format with its placeholders, for the caller to fill.
    const std::vector<Case> cases = {
        {FormatUtils::FormatLevel(1200, LevelType::Progress), "Level 1,200"},
        {FormatUtils::FormatLevel(3, LevelType::Monthly), "Level 3"},
        {FormatUtils::FormatLevel(3, LevelType::HardmodeBasic), "Hard 3"},
        {FormatUtils::FormatLevel(3, LevelType::HardmodeSuper), "Super hard 3"},
        {FormatUtils::FormatDay(4), "Day 4"},
        {FormatUtils::FormatMoves(12), "12 moves"},
        {FormatUtils::FormatValueUp(5), "+5"},
        {FormatUtils::FormatValueMinMax(CapacityInteger::New(3, 10)), "3/10"},
        {FormatUtils::FormatValueMinMax(CapacityInteger::New(30, 10)), "10/10"},
        {FormatUtils::FormatProgressRequirement(7), "Reach level 7"},
        {FormatUtils::FormatLevelRequirement(7, LevelType::Progress), "Reach level 7"},
        {FormatUtils::FormatLevelRequirement(7, LevelType::HardmodeBasic), "Reach hard level 7"},
        {FormatUtils::FormatLevelRequirement(7, LevelType::HardmodeSuper), "Reach super hard level 7"},
        {FormatUtils::FormatLevelRequirement(7, LevelType::Monthly), Marker},
        {FormatUtils::FormatEquippedVehicles(2), "Equipped: 2"},
        {FormatUtils::FormatTaskPoints(5), points + " 5"},
        {FormatUtils::FormatUpTaskPoints(5), "+" + points + " 5"},
        {FormatUtils::FormatVehiclePenalty(2), "-2 moves"},
        {FormatUtils::FormatVehiclePenaltyLives(1), "-1 " + heart},
        {FormatUtils::FormatTimeMinutesSeconds(), "{0}m {1}s"},
        {FormatUtils::FormatTextValueDown(), "-{0}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// The language tables are still there; only the settings records are left out, and that alone is
// enough to lose the texts.
TEST_F(FormatUtilsTest, WithoutTheSettingsEveryLocaleTextIsTheMarker) {
    Launch(false);
    EXPECT_EQ(FormatUtils::FormatLevel(3, LevelType::Progress), Marker);
    EXPECT_EQ(FormatUtils::FormatTime(5min, false, false), Marker);
    EXPECT_EQ(FormatUtils::FormatTimeSeconds(), Marker);
    // No sprite asset: the tag names none, the text is still whole.
    EXPECT_EQ(FormatUtils::FormatVehicleHint(CostValue::New({MoneyValue::New(MoneyType::Coins, 1)})),
              "<sprite=\"\" name=\"Coins\">");
}

TEST_F(FormatUtilsTest, VehicleHintShowsOneCoinOrSeasonEntry) {
    Launch(true);
    struct Case {
        std::vector<MoneyValue> moneys;
        std::string text;
    };
    // An amount of one shows the sprite alone; any other amount comes first, with its thousands
    // grouped.
    const std::vector<Case> cases = {
        {{MoneyValue::New(MoneyType::Coins, 5)}, "5 " + Coins},
        {{MoneyValue::New(MoneyType::Coins, 2)}, "2 " + Coins},
        {{MoneyValue::New(MoneyType::Coins, 1200)}, "1,200 " + Coins},
        {{MoneyValue::New(MoneyType::Coins, 1)}, Coins},
        {{MoneyValue::New(MoneyType::Season, 1)}, "<sprite=\"TextSprites\" name=\"Season\">"},
        {{MoneyValue::New(MoneyType::Season, 3)}, "3 <sprite=\"TextSprites\" name=\"Season\">"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatUtils::FormatVehicleHint(CostValue::New(c.moneys)), c.text) << c.text;

    // Two entries, or another currency, take the reward's general format.
    const CostValue mixed = CostValue::New({MoneyValue::New(MoneyType::Coins, 5), MoneyValue::New(MoneyType::Cups, 2)});
    // Compared with the direct call and not with a fixed text, so this checks which path is taken
    // and leaves the general format free to change.
    EXPECT_EQ(FormatUtils::FormatVehicleHint(mixed), mixed.Format("TextSprites", false, false, false));
    const CostValue cups = CostValue::New({MoneyValue::New(MoneyType::Cups, 1)});
    EXPECT_EQ(FormatUtils::FormatVehicleHint(cups), cups.Format("TextSprites", false, false, false));
    // A cost with no entries gives an empty text, not a marker.
    EXPECT_EQ(FormatUtils::FormatVehicleHint(CostValue()), "");
}

}  // namespace
