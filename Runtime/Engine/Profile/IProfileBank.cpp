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

void IProfileBank::Add(const CostValue& cost) {
    std::vector<MoneyValue> moneys;
    cost.ToMoneys(moneys);
    for (auto it = moneys.rbegin(); it != moneys.rend(); ++it) {
        const MoneyValue before = Get(it->Currency());
        if (!before.IsValid()) continue;
        const MoneyValue after = MoneyValue::Max(before + *it, MoneyValue::Zero(it->Currency()));
        Set(it->Currency(), after);
        OnValueChange().Raise(this, before, after);
        OnValueAdd().Raise(this, after - before);
    }
}

void IProfileBank::Remove(const CostValue& cost) {
    std::vector<MoneyValue> moneys;
    cost.ToMoneys(moneys);
    for (auto it = moneys.rbegin(); it != moneys.rend(); ++it) {
        const MoneyValue before = Get(it->Currency());
        if (!before.IsValid()) continue;
        const MoneyValue after = MoneyValue::Max(before - *it, MoneyValue::Zero(it->Currency()));
        Set(it->Currency(), after);
        OnValueChange().Raise(this, before, after);
        OnValuePay().Raise(this, before - after);
    }
}

void IProfileBank::Update(const std::vector<MoneyValue>& values) {
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        const MoneyValue before = Get(it->Currency());
        if (!before.IsValid()) continue;
        Set(it->Currency(), *it);
        OnValueChange().Raise(this, before, *it);
    }
}

}  // namespace Quorvik::Engine
