/*
 * Checks money amounts tied to a currency: arithmetic, comparison, construction, display text and
 * JSON. The currencies come from a process-wide registry that MoneyValue looks names up in, so a
 * registration has to run before amounts are made. The fixture registers the standard set before
 * each test and collects the logged warnings, which lets tests assert both a corrected value and
 * whether the correction was reported. Some tests register again to turn a currency endless, which
 * moves its amount from the integer Precision to the big-number Infinite.
 */
#include "Runtime/Engine/Values/MoneyValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/Values/MoneyValueExtension.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "tests/Runtime/Engine/Values/MoneyFixture.h"

using namespace Quorvik::Engine;

namespace {

// The registry and the log sink outlive a test, while gtest builds a new fixture object for each
// one. SetUp therefore restores the registry that an earlier test may have replaced, and the
// warnings list starts empty.
class MoneyValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterMoneyType();
        ValueLog::SetSink([this](Vantor::LogType, const std::string& sender, const std::string& text) {
            warnings.push_back(sender + ": " + text);
        });
    }
    // The sink captured this, so it must be removed before the fixture is destroyed; a later log
    // call would otherwise write into a dead vector.
    void TearDown() override { ValueLog::SetSink(nullptr); }

    MoneyValue Coins(int32_t amount) { return MoneyValue::New("Coins", amount); }
    MoneyValue Tickets(int32_t amount) { return MoneyValue::New("Tickets", amount); }

    std::vector<std::string> warnings;
};

}  // namespace

TEST_F(MoneyValueTest, Registry) {
    const auto all = CurrencyValue::All();
    // Eleven names are registered but ten are listed, because None is kept apart and reached
    // through CurrencyValue::None(). The list runs in the reverse of the registration order.
    ASSERT_EQ(all->size(), 10u);
    const char* order[] = {"Vehicle", "Ads", "Hard", "Monthly", "Season", "Sirens", "Hints", "Cups", "Tickets", "Coins"};
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ((*all)[i]->Type(), order[i]);
        EXPECT_TRUE((*all)[i]->IsPrecision());
    }
    EXPECT_EQ(CurrencyValue::None()->Type(), "None");
    // An unregistered name resolves to None, not to null. Null and None remain different: null is
    // the same as null, but not the same as None.
    EXPECT_TRUE(CurrencyValue::Same(CurrencyValue::Type("Gems"), CurrencyValue::None()));
    EXPECT_TRUE(CurrencyValue::Same(nullptr, nullptr));
    EXPECT_FALSE(CurrencyValue::Same(nullptr, CurrencyValue::None()));
    EXPECT_FALSE(CurrencyValue::None()->Equals(nullptr));
}

TEST_F(MoneyValueTest, Arithmetic) {
    // Results drop the fraction: 10 x 0.15 is 1.5 and gives 1, and the lerp reaches 2.5 and gives
    // 2. 16777217 is 2^24 + 1, which a float can't hold, so even a factor of 1.0 returns 16777216.
    // Results below zero become 0.
    const struct {
        MoneyValue result;
        MoneyValue expected;
        const char* what;
    } cases[] = {
        {Coins(5) + Coins(7), Coins(12), "5 + 7"},
        {Coins(5) - Coins(7), Coins(0), "5 - 7 clamps"},
        {Coins(10) * 0.15f, Coins(1), "x 0.15 truncates"},
        {Coins(10) * -2.0f, Coins(0), "negative factor"},
        {Coins(3) * 4, Coins(12), "x 4"},
        {MoneyValue::Lerp(Coins(0), Coins(10), 0.25f), Coins(2), "lerp"},
        {Coins(16777217) * 1.0f, Coins(16777216), "single precision product"},
        {MoneyValue::Max(Coins(3), Coins(9)), Coins(9), "max"},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.result.Equals(c.expected)) << c.what << ": " << c.result.Precision();
    // Mixing two currencies yields None and no warning, so a caller has to check the result to
    // notice it.
    EXPECT_TRUE((Coins(5) + Tickets(7)).Equals(MoneyValue::None()));
    EXPECT_TRUE((Coins(5) - Tickets(7)).Equals(MoneyValue::None()));
    const MoneyValue drained = Coins(5) - Coins(7);
    // Clamping to zero keeps the currency, which is why the amount is both valid and empty.
    EXPECT_TRUE(drained.IsValid());
    EXPECT_TRUE(drained.IsEmpty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(MoneyValueTest, Comparisons) {
    // Across currencies both == and != are false, so neither can be written as the negation of the
    // other. Ordering fails as well, even for 5 against 0.
    EXPECT_FALSE(Coins(5) == Tickets(5));
    EXPECT_FALSE(Coins(5) != Tickets(5));
    EXPECT_FALSE(Coins(5) >= Tickets(0));
    EXPECT_TRUE(Coins(5) >= Coins(5));
    EXPECT_TRUE(Coins(5) != Coins(6));
    EXPECT_TRUE(MoneyValue::None() == MoneyValue::None());
}

TEST_F(MoneyValueTest, NormalisingConstructor) {
    const CurrencyValue::Ref coins = CurrencyValue::Type("Coins");
    // A negative amount is raised to 0 silently, unlike the cases below that log a warning.
    EXPECT_EQ(MoneyValue::New(coins, -5).Precision(), 0);
    EXPECT_TRUE(warnings.empty());
    // For a currency with integer amounts, the precision argument wins when both amounts are
    // given, and the conflict is logged. With the big number alone, as in the next case, its value
    // is converted to the integer without a warning.
    EXPECT_EQ(MoneyValue::New(coins, BigValue(3), 2).Precision(), 2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "MoneyValue: Check money type Coins and values infinite 3.000000E+0 precision 2");
    warnings.clear();
    EXPECT_EQ(MoneyValue::New(coins, BigValue(3)).Precision(), 3);
    EXPECT_TRUE(warnings.empty());
    // 3 x 10^9 exceeds the int32_t range, so the amount stops at 2147483647 and the warning
    // carries the unclamped number.
    EXPECT_EQ(MoneyValue::New(coins, BigValue::New(3, 9)).Precision(), 2147483647);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "MoneyValue: Check money type Coins and value precision 3000000000");
    warnings.clear();
    // A big number beyond the float range converts to 0 (the conversion logs its own error).
    EXPECT_EQ(MoneyValue::New(coins, BigValue::New(1, 60)).Precision(), 0);
}

TEST_F(MoneyValueTest, EndlessCurrency) {
    // This replaces the registry made in SetUp, so Season has to be looked up after it for the
    // value to be endless.
    Testing::RegisterMoneyType({"Season"});
    const MoneyValue season = MoneyValue::New("Season", 1500);
    EXPECT_EQ(season.Precision(), 0);
    EXPECT_TRUE(season.Infinite().Equals(BigValue::New(1500, 0)));
    EXPECT_EQ(season.Format(false), "1.5K");
    EXPECT_TRUE((season + season).Infinite().Equals(BigValue::New(3000, 0)));
    // 1500 - 3000 is below zero and clamps to empty, as it does for integer currencies.
    EXPECT_TRUE((season - season * 2).IsEmpty());
    // Below zero by sign, not by the grade-first order (-500 has the higher grade).
    EXPECT_TRUE(MoneyValue::New(CurrencyValue::Type("Season"), BigValue::New(-500, 0)).Infinite().Equals(BigValue::Zero));
    MoneyValue back;
    ASSERT_TRUE(MoneyValue::TryJson(season.ToJson(), back));
    EXPECT_TRUE(back.Equals(season));
}

TEST_F(MoneyValueTest, Formats) {
    EXPECT_EQ(Coins(1500).Format(false), "1,500");
    EXPECT_EQ(Coins(1234567).Format(false), "1,234,567");
    EXPECT_EQ(Coins(999).Format(false), "999");
    // The last argument places the sprite tag after the amount when true and before it when false.
    // None produces no text at all, not even the tag.
    EXPECT_EQ(Coins(1500).Format("A", false, true), "1,500 <sprite=\"A\" name=\"Coins\">");
    EXPECT_EQ(Coins(1500).Format("A", false, false), "<sprite=\"A\" name=\"Coins\">1,500");
    EXPECT_EQ(MoneyValue::None().Format(false), "");
    EXPECT_EQ(MoneyValue::None().Format("A", false, true), "");
    EXPECT_EQ(MoneyValue().Format(false), "");
    EXPECT_FALSE(MoneyValue().IsValid());
    EXPECT_TRUE(MoneyValue().IsEmpty());
}

TEST_F(MoneyValueTest, JsonForm) {
    EXPECT_EQ(Coins(250).ToJson(), R"({"currency":"Coins","infinite":"0.000000E+0","precision":250})");
    EXPECT_EQ(MoneyValue::None().ToJson(), R"({"currency":"None","infinite":"0.000000E+0","precision":0})");
    // Starting from a real amount shows that a failed parse resets the value: its currency is null
    // afterwards instead of still being Coins.
    MoneyValue value = Coins(1);
    EXPECT_FALSE(MoneyValue::TryJson("", value));
    EXPECT_FALSE(value.Currency());
    EXPECT_FALSE(MoneyValue::TryJson("  ", value));
    // An unknown currency name still parses, but the result isn't valid. Success from TryJson
    // alone therefore doesn't mean the money is usable.
    ASSERT_TRUE(MoneyValue::TryJson(R"({"currency":"Gems","precision":5})", value));
    EXPECT_FALSE(value.IsValid());
    ASSERT_TRUE(MoneyValue::TryJson(R"({"currency":"Coins"})", value));
    EXPECT_EQ(value.Precision(), 0);
    EXPECT_TRUE(value.IsValid());
    std::string error;
    EXPECT_FALSE(MoneyValue::TryJson("not json", value, &error));
    EXPECT_FALSE(error.empty());
    for (const MoneyValue& money : {Coins(0), Coins(42), Tickets(2147483647)}) {
        ASSERT_TRUE(MoneyValue::TryJson(money.ToJson(), value));
        EXPECT_TRUE(value.Equals(money));
    }
}

TEST_F(MoneyValueTest, EnumerationRegistry) {
    // The enum's name table lists Vehicle second, yet it comes first here: the order follows the
    // numbers, highest first, from Vehicle = 201 down to Coins = 1.
    const auto all = CurrencyValue::Register<Testing::MoneyType>();
    ASSERT_EQ(all->size(), 10u);
    EXPECT_EQ(all->front()->Type(), "Vehicle");
    EXPECT_EQ(all->back()->Type(), "Coins");
    EXPECT_EQ(CurrencyValue::None()->Type(), "None");
    const MoneyValue coins = MoneyValue::New(Testing::MoneyType::Coins, 100);
    EXPECT_EQ(coins.Precision(), 100);
    EXPECT_TRUE(coins.Infinite().Equals(BigValue::Zero));
    EXPECT_EQ(coins.Type<Testing::MoneyType>(), Testing::MoneyType::Coins);
    EXPECT_EQ(MoneyValue::None().Type<Testing::MoneyType>(), Testing::MoneyType::None);
    EXPECT_TRUE(MoneyValueExtension::ExtToMoney(Testing::MoneyType::Hints, 2).Equals(MoneyValue::New("Hints", 2)));
    CurrencyValue::Register<Testing::MoneyType>({Testing::MoneyType::Season});
    EXPECT_TRUE(CurrencyValue::Type(Testing::MoneyType::Season)->IsInfinite());
}

TEST_F(MoneyValueTest, Extensions) {
    EXPECT_TRUE(MoneyValueExtension::ExtToMoney("Coins", 4).Equals(Coins(4)));
    // A cost made from real money has one entry and one made from None has no entries. The zero
    // cost has ten, matching the number of registered currencies other than None.
    EXPECT_EQ(MoneyValueExtension::ExtToCostNew(Coins(4)).Count(), 1);
    EXPECT_EQ(MoneyValueExtension::ExtToCostNew(MoneyValue::None()).Count(), 0);
    EXPECT_EQ(MoneyValueExtension::ExtToCostZero(Coins(4)).Count(), 10);
}
