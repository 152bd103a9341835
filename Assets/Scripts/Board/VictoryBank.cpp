/*
 * Builds the money record of a finished level and works out its reward. The factories funnel into
 * NewBank: a reward is added to the initial money to give the victory money, and ValueReward
 * subtracts the two again to get it back. NewClaim goes through NewMultiply first, then raises or
 * caps single currencies. Each factory returns a new record and leaves its arguments unchanged.
 */
#include "Assets/Scripts/Board/VictoryBank.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "Assets/Scripts/Profile/Settings/MoneyType.h"

using Quorvik::Engine::CostValue;
using Quorvik::Engine::CurrencyValue;
using Quorvik::Engine::MoneyValue;

const VictoryBank VictoryBank::None{};

VictoryBank VictoryBank::NewBank(const CostValue& bankInitial, const CostValue& bankVictory,
                                 const std::string& source) {
    VictoryBank bank;
    bank.bankInitial = bankInitial;
    bank.bankVictory = bankVictory;
    bank.source = source;
    return bank;
}

VictoryBank VictoryBank::NewReward(const CostValue& bank, const CostValue& reward, const std::string& source) {
    return NewBank(bank, bank + reward, source);
}

VictoryBank VictoryBank::NewMultiply(const VictoryBank& victoryBank, float multiplier, const std::string& source) {
    const CostValue reward = victoryBank.ValueReward();
    std::vector<MoneyValue> moneys;
    for (MoneyType type : {MoneyType::Coins, MoneyType::Tickets, MoneyType::Cups, MoneyType::Season, MoneyType::Hints,
                           MoneyType::Sirens}) {
        MoneyValue value;
        // A currency missing from the reward is skipped, so it gets no zero entry of its own.
        if (!reward.TryGet(CurrencyValue::Type(type), value)) continue;
        moneys.push_back(value.IsEmpty() ? value : value * multiplier);
    }
    return NewReward(victoryBank.bankInitial, CostValue::New(moneys), source);
}

// Starts from the multiplied reward, so a currency NewMultiply drops is missing from the claim
// too.
VictoryBank VictoryBank::NewClaim(const VictoryBank& victoryBank, float multiplier, const std::string& source) {
    const CostValue multiplied = NewMultiply(victoryBank, multiplier, source).ValueReward();
    const CostValue plain = victoryBank.ValueReward();
    std::vector<MoneyValue> moneys;
    for (const MoneyValue& value : multiplied.Values()) {
        MoneyValue before;
        const bool precision = !value.Currency() || value.Currency()->IsPrecision();
        // Money without the 32-bit amount, or without a plain counterpart, keeps its multiplied
        // value.
        if (!precision || !plain.TryGet(value.Currency(), before)) {
            moneys.push_back(value);
            continue;
        }
        // A product beyond 32 bits reads as the lowest amount, which the money turns into 0.
        const double product = static_cast<double>(before.Precision()) * static_cast<double>(multiplier);
        // The product is compared as a double, before any narrowing. Plain 100 at 0.5 pays 100, at
        // 2 pays 200; 1500000000 at 2 reaches 3000000000 and pays 2147483647.
        const int32_t amount = product >= static_cast<double>(std::numeric_limits<int32_t>::max())
                                   ? std::numeric_limits<int32_t>::max()
                                   : std::max(value.Precision(), before.Precision());
        moneys.push_back(MoneyValue::New(value.Currency(), amount));
    }
    return NewReward(victoryBank.bankInitial, CostValue::New(moneys), source);
}

// Money values never go below zero, so a currency the victory holds less of than the initial
// bank gives a zero entry, never a negative reward.
CostValue VictoryBank::ValueReward() const {
    if (!bankInitial.IsValid() || !bankVictory.IsValid()) return CostValue::None;
    return bankVictory - bankInitial;
}
