/*
 * Keeps the player's balances in valuesMoney and turns prices and rewards into changes of that
 * list. New gives every bank currency one entry, and Get, Set and ValueCost work on those entries.
 * Buy tests the whole price before it takes any of it, then raises OnBuy. Reward adds first, then
 * books the statistics and the daily tasks, and raises OnAdd last, so a handler finds the totals
 * already updated.
 */
#include "Assets/Scripts/Profile/ProfileBank.h"

#include <algorithm>

#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Profile/TaskProgress.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

using namespace Quorvik::Engine;

namespace {
// Currencies are the same when their names are.
bool Same(const CurrencyValue::Ref& a, const CurrencyValue::Ref& b) { return a && b && a->Type() == b->Type(); }
}  // namespace

// The loop walks the registered currencies and not the record, so a saved entry of a currency that
// is no bank value is dropped. Start balances apply only when there is no record at all: a bank
// currency that an existing record lacks begins at zero.
std::shared_ptr<ProfileBank> ProfileBank::New(StackLog&, const std::shared_ptr<DataBank>& data) {
    auto bank = std::make_shared<ProfileBank>();
    for (const CurrencyValue::Ref& currency : *CurrencyValue::All()) {
        if (!currency || !MoneyTypeExtension::IsBankValue(*currency)) continue;
        MoneyValue entry = MoneyValue::Zero(currency);
        if (data) {
            // The first saved entry of a currency counts; a later duplicate is ignored.
            const auto saved = std::find_if(data->valuesMoney.begin(), data->valuesMoney.end(),
                                            [&](const MoneyValue& value) { return Same(value.Currency(), currency); });
            if (saved != data->valuesMoney.end()) entry = *saved;
        } else {
            int32_t amount = 0;
            if (ProgressSettings::MoneyBankSetup(currency->Type<MoneyType>(), amount)) entry = MoneyValue::New(currency, amount);
        }
        // A negative amount is lifted to zero here, whether saved or configured: -5 becomes 0, 30
        // stays 30.
        bank->valuesMoney.push_back(MoneyValue::Max(entry, MoneyValue::Zero(currency)));
    }
    bank->IProfileBank::Update(bank->valuesMoney);
    return bank;
}

std::shared_ptr<DataBank> ProfileBank::ToData() const { return std::make_shared<DataBank>(valuesMoney); }

std::vector<MoneyValue> ProfileBank::Value() const { return ValueCost().Values(); }

MoneyValue ProfileBank::Get(const CurrencyRef& currency) const {
    for (const MoneyValue& value : valuesMoney) {
        if (Same(value.Currency(), currency)) return value;
    }
    return MoneyValue::None();
}

// The entry and the new value must both be of the given currency, so a coins value cannot land in
// the tickets entry. A mismatch changes nothing.
void ProfileBank::Set(const CurrencyRef& currency, const MoneyValue& value) {
    for (MoneyValue& entry : valuesMoney) {
        if (Same(entry.Currency(), currency) && Same(value.Currency(), currency)) entry = value;
    }
}

bool ProfileBank::EnoughBuy(const CostValue& cost) const {
    const CostValue value = ValueCost();
    // One uncovered part refuses the whole price: 50 coins and 2 tickets against 80 coins and 1
    // ticket fails on the tickets. A cost without values passes.
    for (const MoneyValue& money : cost.Values()) {
        if (!(value[money.Currency()] >= money)) return false;
    }
    return true;
}

bool ProfileBank::Buy(const CostValue& cost, const std::string& source) {
    if (!EnoughBuy(cost)) return false;
    Remove(cost);
    OnBuy.Raise(this, cost, source);
    return true;
}

void ProfileBank::Reward(const CostValue& cost, const std::string& source, bool analytics) {
    if (cost.IsEmpty()) return;
    Add(cost);
    // The totals need a user with a statistics section; without one the balance and the tasks
    // still get the reward.
    ProfileStatistics* statistics = nullptr;
    if (User() && User()->TrySegment(statistics)) {
        for (const MoneyValue& money : cost.Values()) {
            if (money.IsEmpty()) continue;
            switch (money.Type<MoneyType>()) {
                case MoneyType::Sirens:
                    statistics->SirensEarned(ProfileStatistics::Add(statistics->SirensEarned(), money.Precision()));
                    break;
                case MoneyType::Hints:
                    statistics->HintsEarned(ProfileStatistics::Add(statistics->HintsEarned(), money.Precision()));
                    break;
                case MoneyType::Coins:
                    statistics->CoinsMoneyEarned(statistics->CoinsMoneyEarned() + BigValue(money.Precision()));
                    break;
                default: break;
            }
        }
    }
    TaskProgress::Earn(cost);
    // The flag decides only about the event; totals and tasks are booked either way.
    if (analytics) OnAdd.Raise(this, cost, source);
}

bool CostValueExtension::IsAdsValue(const CostValue& cost) {
    return CheckMoneyValuesType(cost, [](MoneyType type) { return MoneyTypeExtension::IsAds(type); });
}

// One matching part is enough, so a reward of coins and a vehicle passes both this test and
// IsVehicleValue.
bool CostValueExtension::IsBankValue(const CostValue& cost) {
    return CheckMoneyValuesType(cost, [](MoneyType type) { return MoneyTypeExtension::IsBankValue(type); });
}

bool CostValueExtension::IsVehicleValue(const CostValue& cost) {
    return CheckMoneyValuesType(cost, [](MoneyType type) { return type == MoneyType::Vehicle; });
}
