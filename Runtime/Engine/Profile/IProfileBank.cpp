/*
 * Applies costs and balance lists to a bank through its virtual Get and Set, and announces the
 * results on events shared by all banks. Add and Remove both go through Move, which clamps and
 * reports; Update writes the given balances as they are.
 */
#include "Runtime/Engine/Profile/IProfileBank.h"

namespace Quorvik::Engine {

Vantor::Event<IProfileBank*, MoneyValue>& IProfileBank::OnValueAdd() {
    static Vantor::Event<IProfileBank*, MoneyValue> event;
    return event;
}

Vantor::Event<IProfileBank*, MoneyValue, MoneyValue>& IProfileBank::OnValueChange() {
    static Vantor::Event<IProfileBank*, MoneyValue, MoneyValue> event;
    return event;
}

Vantor::Event<IProfileBank*, MoneyValue>& IProfileBank::OnValuePay() {
    static Vantor::Event<IProfileBank*, MoneyValue> event;
    return event;
}

namespace {

// Each amount from the last to the first, on the currencies the bank holds; a balance stays at
// zero or above, and the event reports what really moved.
void Move(IProfileBank& bank, const CostValue& cost, bool add) {
    std::vector<MoneyValue> moneys;
    cost.ToMoneys(moneys);
    for (auto it = moneys.rbegin(); it != moneys.rend(); ++it) {
        // The balance is read again for each entry, so a currency listed twice builds on its first
        // change.
        const MoneyValue before = bank.Get(it->Currency());
        if (!before.IsValid()) continue;
        // Paying 50 from a balance of 30 gives max(-20, 0) = 0, so the pay event reports 30, not
        // 50.
        const MoneyValue after = MoneyValue::Max(add ? before + *it : before - *it, MoneyValue::Zero(it->Currency()));
        // Set comes before the events, so listeners that ask the bank see the new balance.
        bank.Set(it->Currency(), after);
        IProfileBank::OnValueChange().Raise(&bank, before, after);
        if (add) IProfileBank::OnValueAdd().Raise(&bank, after - before);
        else IProfileBank::OnValuePay().Raise(&bank, before - after);
    }
}

}  // namespace

void IProfileBank::Add(const CostValue& cost) { Move(*this, cost, true); }

void IProfileBank::Remove(const CostValue& cost) { Move(*this, cost, false); }

void IProfileBank::Update(const std::vector<MoneyValue>& values) {
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        const MoneyValue before = Get(it->Currency());
        if (!before.IsValid()) continue;
        Set(it->Currency(), *it);
        // Raised even when the new balance equals the old one.
        OnValueChange().Raise(this, before, *it);
    }
}

}  // namespace Quorvik::Engine
