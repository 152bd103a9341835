/*
 * Checks the player's balances: what a new or saved bank holds, when a price is covered, and what
 * a reward changes and announces. The fixture joins a bank and a statistics segment under one
 * root, because rewards given through the bank are also counted in the statistics. Events are
 * observed through handlers on static lists, which each test removes before it ends. The last test
 * covers the helpers that sort a cost by the kinds of money in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "tests/Assets/Scripts/GameScene.h"

using namespace Quorvik::Engine;

namespace {

CostValue Cost(std::vector<std::pair<MoneyType, int32_t>> amounts) {
    std::vector<MoneyValue> moneys;
    for (const auto& [type, amount] : amounts) moneys.push_back(MoneyValue::New(type, amount));
    return CostValue::New(moneys);
}

class ProfileBankTest : public ::testing::Test {
protected:
    // Members are built in the order declared, so the scene with its settings folder has to come
    // before the bank, which takes its opening balances from those settings.
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/profile/Resources"};
    StackLog errors;
    std::shared_ptr<ProfileStatistics> statistics = ProfileStatistics::New(errors, int64_t{1700000000}, 1);
    // A null record means there is no save, so the bank starts from the settings; `statistics` is
    // kept as a member so that tests can read the totals.
    std::shared_ptr<ProfileBank> bank = ProfileBank::New(errors, nullptr);
    ProfileUser<void> root;

    void SetUp() override { root.Init(errors, "u", "n", "1.0.0", 1700000000, "", {statistics, bank}); }
    int32_t Balance(MoneyType type) const { return bank->Get(CurrencyValue::Type(EnumUtils::Name(type))).Precision(); }
};

TEST_F(ProfileBankTest, NewBankStartsFromTheSettingsWithTheFiveCurrencies) {
    std::vector<std::string> held;
    for (const auto& value : bank->valuesMoney) held.push_back(value.Currency()->Type());
    // The comparison covers the order as well as the names.
    EXPECT_EQ(held, (std::vector<std::string>{"Sirens", "Hints", "Cups", "Tickets", "Coins"}));
    EXPECT_EQ(Balance(MoneyType::Coins), 100);
    EXPECT_EQ(Balance(MoneyType::Hints), 2);
    EXPECT_EQ(Balance(MoneyType::Cups), 0);
    // A currency the bank does not hold gives a value that is not valid, while `Value()` below
    // still has one entry for each known currency.
    EXPECT_FALSE(bank->Get(CurrencyValue::Type("Season")).IsValid());
    EXPECT_EQ(bank->Value().size(), CurrencyValue::All()->size());

    // A saved record: missing currencies are zero, other currencies are ignored.
    const auto saved = ProfileBank::New(errors, std::make_shared<DataBank>(std::vector<MoneyValue>{
                                                    MoneyValue::New(MoneyType::Tickets, 7), MoneyValue::New(MoneyType::Season, 3)}));
    EXPECT_EQ(saved->valuesMoney.size(), 5u);
    EXPECT_EQ(saved->Get(CurrencyValue::Type("Tickets")).Precision(), 7);
    // With a saved record the opening balance does not apply: the missing Coins read as 0, not as
    // the 100 of a new bank.
    EXPECT_EQ(saved->Get(CurrencyValue::Type("Coins")).Precision(), 0);
    EXPECT_EQ(saved->ToData()->ToJsonString(), DataBank(saved->valuesMoney).ToJsonString());
}

TEST_F(ProfileBankTest, BuyTakesOnlyACoveredPrice) {
    int32_t bought = 0;
    const auto handle = ProfileBank::OnBuy.Add([&](ProfileBank*, CostValue, std::string source) {
        ++bought;
        EXPECT_EQ(source, "shop_purchase");
    });
    // A price of zero is covered, but one unit of Ads is not, as Ads is not among the five
    // currencies held.
    EXPECT_TRUE(bank->EnoughBuy(Cost({{MoneyType::Coins, 0}})));
    EXPECT_FALSE(bank->EnoughBuy(Cost({{MoneyType::Ads, 1}})));
    // At 99 coins the price of 100 is one short, so nothing is taken and no event is raised; at
    // exactly 100 it is covered and leaves 0.
    bank->Set(CurrencyValue::Type("Coins"), MoneyValue::New(MoneyType::Coins, 99));
    EXPECT_FALSE(bank->Buy(Cost({{MoneyType::Coins, 100}}), "shop_purchase"));
    EXPECT_EQ(bought, 0);
    bank->Set(CurrencyValue::Type("Coins"), MoneyValue::New(MoneyType::Coins, 100));
    EXPECT_TRUE(bank->Buy(Cost({{MoneyType::Coins, 100}}), "shop_purchase"));
    EXPECT_EQ(Balance(MoneyType::Coins), 0);
    EXPECT_EQ(bought, 1);
    // The list is static and the handler refers to a local counter, so leaving it registered would
    // let a later purchase write to a dead variable.
    ProfileBank::OnBuy.Remove(handle);
}

TEST_F(ProfileBankTest, RewardBooksTotalsAndRaisesAddOnlyForAnalytics) {
    int32_t added = 0, changed = 0;
    const auto addHandle = ProfileBank::OnAdd.Add([&](ProfileBank*, CostValue, std::string) { ++added; });
    const auto changeHandle = IProfileBank::OnValueChange().Add([&](IProfileBank*, MoneyValue, MoneyValue) { ++changed; });

    // An empty reward raises neither event, even with the analytics flag set.
    bank->Reward(CostValue::None, "gift_shop", true);
    EXPECT_EQ(added + changed, 0);

    bank->Reward(Cost({{MoneyType::Coins, 5}, {MoneyType::Hints, 2}}), "gift_shop", false);
    EXPECT_EQ(Balance(MoneyType::Coins), 105);
    EXPECT_EQ(Balance(MoneyType::Hints), 4);
    // One change is raised per currency: Coins go from 100 to 105 and Hints from 2 to 4. The false
    // flag holds back only `OnAdd`; the statistics are still updated.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(statistics->HintsEarned(), 2);
    EXPECT_EQ(statistics->CoinsMoneyEarned().ToString(), BigValue(5).ToString());

    bank->Reward(Cost({{MoneyType::Monthly, 3}}), "level", true);
    EXPECT_EQ(added, 1);
    // Monthly is not held by the bank, so the reward is announced through `OnAdd` but changes no
    // balance, and the count stays at 2.
    EXPECT_EQ(changed, 2);

    IProfileBank::OnValueChange().Remove(changeHandle);
    ProfileBank::OnAdd.Remove(addHandle);
}

// A balance near the limit stops at it instead of wrapping (which the floor would make 0).
TEST_F(ProfileBankTest, BalancesSaturateAtTheLimit) {
    // This leaves room for 47 more below the 32-bit maximum, so a reward of 100 would pass it by
    // 53.
    bank->Set(CurrencyValue::Type("Coins"), MoneyValue::New(MoneyType::Coins, 2147483600));
    bank->Reward(Cost({{MoneyType::Coins, 100}}), "level", false);
    EXPECT_EQ(Balance(MoneyType::Coins), 2147483647);
}

TEST_F(ProfileBankTest, CostTests) {
    // An entry with amount 0 does not decide the kind: Ads 0 with Coins 5 is a bank cost and not
    // an ads one. The empty cost is of no kind, and a vehicle does not count as bank money.
    const struct {
        CostValue cost;
        bool ads, bankValue, vehicle;
    } cases[] = {
        {CostValue::None, false, false, false},
        {Cost({{MoneyType::Ads, 1}}), true, false, false},
        {Cost({{MoneyType::Ads, 0}, {MoneyType::Coins, 5}}), false, true, false},
        {Cost({{MoneyType::Vehicle, 1}}), false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CostValueExtension::IsAdsValue(c.cost), c.ads);
        EXPECT_EQ(CostValueExtension::IsBankValue(c.cost), c.bankValue);
        EXPECT_EQ(CostValueExtension::IsVehicleValue(c.cost), c.vehicle);
    }
}

}  // namespace
