/*
 * Exercises a cost made of amounts in several currencies, from building and arithmetic to the
 * covering test, lookups and display text. Entries are merged per currency and kept in a fixed
 * currency order, whatever order they were given in. An entry with amount zero is not the same as
 * a missing entry, and covering, lookup and formatting each treat that difference in their own
 * way.
 */
#include "Runtime/Engine/Values/CostValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Runtime/Engine/Values/MoneyFixture.h"

using namespace Quorvik::Engine;

namespace {

class CostValueTest : public ::testing::Test {
protected:
    // Runs before each test body, so the currencies are registered by the time the case tables
    // create their values.
    void SetUp() override { Testing::RegisterMoneyType(); }

    static MoneyValue M(const char* currency, int32_t amount) { return MoneyValue::New(currency, amount); }

    // "Coins 7, Tickets 3" style description of the entries in order.
    static std::string Describe(const CostValue& cost) {
        // Zero amounts are printed too, which lets the tables tell a zero entry from an absent
        // one.
        std::string text;
        for (const MoneyValue& money : cost.Values()) {
            if (!text.empty()) text += ", ";
            text += money.Currency()->Type() + " " + std::to_string(money.Precision());
        }
        return text;
    }
};

}  // namespace

// Repeated currencies add up, 5 + 2 = 7 Coins, and empty moneys are dropped. Subtraction keeps
// currencies found on one side only and stops at zero: no Tickets minus 2 gives Tickets 0. Scaling
// cuts the fraction, so 3 Hints times 0.5 is 1.
TEST_F(CostValueTest, BuildAndCombine) {
    const struct {
        CostValue cost;
        const char* entries;
    } cases[] = {
        {CostValue::New({M("Coins", 5), M("Tickets", 3), M("Coins", 2)}), "Coins 7, Tickets 3"},
        {CostValue::New({M("Vehicle", 1), M("Coins", 1)}), "Coins 1, Vehicle 1"},
        {CostValue::New({MoneyValue::None(), MoneyValue()}), ""},
        {CostValue::Zero({M("Coins", 5)}),
         "Coins 5, Tickets 0, Cups 0, Hints 0, Sirens 0, Season 0, Monthly 0, Hard 0, Ads 0, Vehicle 0"},
        {CostValue::New({M("Coins", 10)}) - CostValue::New({M("Coins", 3), M("Tickets", 2)}), "Coins 7, Tickets 0"},
        {CostValue::New({M("Coins", 10)}) + CostValue::New({M("Coins", 3), M("Tickets", 2)}), "Coins 13, Tickets 2"},
        {CostValue::New({M("Coins", 10), M("Hints", 3)}) * 0.5f, "Coins 5, Hints 1"},
        {CostValue() + CostValue(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(c.cost), c.entries);
}

// The left side needs an entry for each currency on the right, even where the amount asked is
// zero. Coins 10 therefore does not cover Coins 5 with Tickets 0, while an empty right side is
// covered.
TEST_F(CostValueTest, Covering) {
    const struct {
        CostValue left, right;
        bool covers;
    } cases[] = {
        {CostValue::New({M("Coins", 10), M("Tickets", 1)}), CostValue::New({M("Coins", 10)}), true},
        {CostValue::New({M("Coins", 10)}), CostValue::New({M("Coins", 5), M("Tickets", 0)}), false},
        {CostValue::New({M("Coins", 10)}), CostValue(), true},
        {CostValue::New({M("Coins", 4)}), CostValue::New({M("Coins", 5)}), false},
        {CostValue::New({M("Coins", 99)}), CostValue::Zero({}), false},
        {CostValue::Zero({M("Coins", 5)}), CostValue::Zero({M("Coins", 5)}), true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.left >= c.right, c.covers) << Describe(c.left) << " >= " << Describe(c.right);
}

TEST_F(CostValueTest, LookupsAndFormat) {
    const CostValue cost = CostValue::New({M("Coins", 0), M("Tickets", 3), M("Hints", 4)});
    // Moneys and Money see non-zero entries only. Coins 0 is skipped, so index 0 is Tickets, index
    // 1 is Hints and index 2 is past the end.
    EXPECT_EQ(cost.Moneys(), 2);
    EXPECT_EQ(Describe(CostValue::New({cost.Money(1)})), "Hints 4");
    EXPECT_FALSE(cost.Money(2).IsValid());
    MoneyValue value;
    // TryGet finds an entry whatever its amount, whereas TryMoney refuses the same Coins entry
    // because it is zero.
    EXPECT_TRUE(cost.TryGet("Coins", value));
    EXPECT_FALSE(cost.TryMoney(CurrencyValue::Type("Coins"), value));
    // Without a currency it delivers the first non-zero entry.
    EXPECT_TRUE(cost.TryMoney(value));
    EXPECT_EQ(value.Currency()->Type(), "Tickets");
    EXPECT_FALSE(cost["Gems"].IsValid());
    EXPECT_FALSE(cost.TryGet("Cups", value));
    // The Ads entry put in beforehand must be gone: two results mean the vector is replaced, not
    // appended to.
    std::vector<MoneyValue> moneys{M("Ads", 1)};
    cost.ToMoneys(moneys);
    EXPECT_EQ(moneys.size(), 2u);

    // The short form leaves the zero Tickets out; the longer call below prints it.
    EXPECT_EQ(CostValue::New({M("Coins", 1500), M("Tickets", 0), M("Hints", 2)}).Format(false), "1,500 2");
    EXPECT_EQ(CostValue::New({M("Coins", 1500), M("Tickets", 0)}).Format("A", false, true, true),
              "1,500 <sprite=\"A\" name=\"Coins\"> 0 <sprite=\"A\" name=\"Tickets\">");
    const CostValue none;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.Format(false), "");
    EXPECT_EQ(CostValue::None.Count(), 0);
}
