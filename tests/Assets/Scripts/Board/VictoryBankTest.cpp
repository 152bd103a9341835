/*
 * Checks how a VictoryBank works out a reward: the victory money less the initial money, currency
 * by currency and not below zero. NewReward takes the initial money and the gain, NewBank takes
 * both totals, and NewMultiply scales the gain of an existing bank. Money builds the input lists
 * and Amount reads one currency back.
 */
#include <gtest/gtest.h>

#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"

using namespace Quorvik::Engine;

namespace {

CostValue Money(int32_t coins, int32_t cups, int32_t monthly = 0) {
    MoneyTypeExtension::Currencies();
    return CostValue::New({MoneyValue::New(MoneyType::Coins, coins), MoneyValue::New(MoneyType::Cups, cups),
                           MoneyValue::New(MoneyType::Monthly, monthly)});
}

int32_t Amount(const CostValue& cost, MoneyType type) { return cost[CurrencyValue::Type(type)].Precision(); }

}  // namespace

TEST(VictoryBankTest, NoneIsEmpty) {
    EXPECT_TRUE(VictoryBank::None.IsEmpty());
    EXPECT_TRUE(VictoryBank::None.ValueReward().IsEmpty());
    EXPECT_EQ(VictoryBank::None.Source(), "");
}

TEST(VictoryBankTest, RewardIsTheDifference) {
    // The second list is the gain, so the victory money becomes 100 + 25 = 125.
    const auto bank = VictoryBank::NewReward(Money(100, 4), Money(25, 0), "victory");
    EXPECT_EQ(Amount(bank.ValueReward(), MoneyType::Coins), 25);
    EXPECT_EQ(Amount(bank.ValueReward(), MoneyType::Cups), 0);
    EXPECT_EQ(Amount(bank.BankVictory(), MoneyType::Coins), 125);
    EXPECT_EQ(bank.Source(), "victory");
    EXPECT_FALSE(bank.IsEmpty());
}

TEST(VictoryBankTest, MultiplyKeepsTheInitialMoney) {
    const auto bank = VictoryBank::NewReward(Money(100, 5), Money(25, 1), "victory");
    // The gain is doubled, not the total: 25 becomes 50, and 100 + 50 gives 150.
    const auto doubled = VictoryBank::NewMultiply(bank, 2.0f, "victory_x2");
    EXPECT_EQ(Amount(doubled.ValueReward(), MoneyType::Coins), 50);
    EXPECT_EQ(Amount(doubled.ValueReward(), MoneyType::Cups), 2);
    EXPECT_EQ(Amount(doubled.BankInitial(), MoneyType::Coins), 100);
    EXPECT_EQ(Amount(doubled.BankInitial(), MoneyType::Cups), 5);
    EXPECT_EQ(Amount(doubled.BankVictory(), MoneyType::Coins), 150);
    EXPECT_EQ(doubled.Source(), "victory_x2");
}

TEST(VictoryBankTest, MonthlyPointsMultiplyToNothing) {
    const auto bank = VictoryBank::NewReward(Money(100, 5), Money(0, 0, 30), "monthly");
    EXPECT_FALSE(bank.IsEmpty());
    // The 30 monthly points are left out of the multiplying, and the coins and cups gained are 0,
    // so nothing remains.
    EXPECT_TRUE(VictoryBank::NewMultiply(bank, 2.0f, "monthly").IsEmpty());
}

// A victory list holding less than the initial one hands out nothing in that currency.
TEST(VictoryBankTest, RewardNeverGoesNegative) {
    // Coins give 40 - 100, held at 0, while cups give 7 - 5 = 2. Tripled, they stay 0 and become
    // 6.
    const auto bank = VictoryBank::NewBank(Money(100, 5), Money(40, 7), "victory");
    EXPECT_EQ(Amount(bank.ValueReward(), MoneyType::Coins), 0);
    EXPECT_EQ(Amount(bank.ValueReward(), MoneyType::Cups), 2);
    const auto doubled = VictoryBank::NewMultiply(bank, 3.0f, "victory");
    EXPECT_EQ(Amount(doubled.ValueReward(), MoneyType::Coins), 0);
    EXPECT_EQ(Amount(doubled.ValueReward(), MoneyType::Cups), 6);
}

// One invalid list is enough, on either side.
TEST(VictoryBankTest, AnInvalidListGivesAnEmptyReward) {
    EXPECT_TRUE(VictoryBank::NewBank(CostValue::None, Money(25, 1), "victory").IsEmpty());
    EXPECT_TRUE(VictoryBank::NewBank(Money(25, 1), CostValue(), "victory").IsEmpty());
}
