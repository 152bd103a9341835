/*
 * Checks how a profile bank adds, removes and updates balances, with a map in place of real
 * storage. The inherited operations read and write through the three overrides of Bank, while
 * handlers on the static bank events append each event as text to one list. One comparison of that
 * list therefore covers which events were raised, with what amounts and in what order.
 */
#include <gtest/gtest.h>

#include <map>

#include "Runtime/Engine/Profile/IProfileBank.h"
#include "tests/Runtime/Engine/Values/MoneyFixture.h"

namespace Quorvik::Engine {
namespace {

// A bank of coins and tickets only.
class Bank : public IProfileBank {
public:
    std::map<std::string, MoneyValue> held;
    std::vector<MoneyValue> Value() const override {
        std::vector<MoneyValue> values;
        for (const auto& [name, value] : held) values.push_back(value);
        return values;
    }
    MoneyValue Get(const CurrencyValue::Ref& currency) const override {
        // A null currency and one missing from the map take the same way out, MoneyValue::None().
        auto found = currency ? held.find(currency->Type()) : held.end();
        return found == held.end() ? MoneyValue::None() : found->second;
    }
    // The subscript would insert a missing currency, so a zero count of Cups later shows that Set
    // was not reached for it.
    void Set(const CurrencyValue::Ref& currency, const MoneyValue& value) override { held[currency->Type()] = value; }
};

class ProfileBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterMoneyType();
        bank.held["Coins"] = MoneyValue::New("Coins", 20);
        bank.held["Tickets"] = MoneyValue::New("Tickets", 1);
        // The handlers capture this and the events are static, so TearDown must remove them; it
        // does so by position: add, pay, change.
        handles = {IProfileBank::OnValueAdd().Add([this](IProfileBank*, MoneyValue v) { events.push_back("add " + Text(v)); }),
                   IProfileBank::OnValuePay().Add([this](IProfileBank*, MoneyValue v) { events.push_back("pay " + Text(v)); }),
                   IProfileBank::OnValueChange().Add([this](IProfileBank*, MoneyValue a, MoneyValue b) {
                       events.push_back("change " + Text(a) + ">" + Text(b));
                   })};
    }
    void TearDown() override {
        IProfileBank::OnValueAdd().Remove(handles[0]);
        IProfileBank::OnValuePay().Remove(handles[1]);
        IProfileBank::OnValueChange().Remove(handles[2]);
    }
    static std::string Text(const MoneyValue& v) { return v.Currency()->Type() + ":" + std::to_string(v.Precision()); }

    Bank bank;
    std::vector<std::string> events;
    std::vector<Vantor::EventHandle> handles;
};

TEST_F(ProfileBankTest, BalancesNeverGoBelowZeroAndUnheldCurrenciesAreSkipped) {
    // Taking 30 from 20 stops at 0, and the pay event carries the 20 taken, not the 30 asked for.
    bank.Remove(CostValue::New({MoneyValue::New("Coins", 30)}));
    EXPECT_EQ(bank.held["Coins"].Precision(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"change Coins:20>Coins:0", "pay Coins:20"}));
    events.clear();
    // From the last amount to the first; the unheld one changes nothing and raises nothing.
    bank.Add(CostValue::New({MoneyValue::New("Coins", 5), MoneyValue::New("Cups", 3), MoneyValue::New("Tickets", 2)}));
    EXPECT_EQ(events, (std::vector<std::string>{"change Tickets:1>Tickets:3", "add Tickets:2", "change Coins:0>Coins:5",
                                                "add Coins:5"}));
    EXPECT_EQ(bank.held.count("Cups"), 0u);
    events.clear();
    // Update replaces a balance: 5 becomes 9, not 14, and no add event follows.
    bank.Update({MoneyValue::New("Coins", 9), MoneyValue::New("Cups", 1)});
    EXPECT_EQ(events, std::vector<std::string>{"change Coins:5>Coins:9"});
}

}  // namespace
}  // namespace Quorvik::Engine
