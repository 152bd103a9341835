#pragma once

#include <vector>

#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// A currency bank of the profile. The game supplies the balances; adding and paying never take
// a balance below zero and report what really changed.
class IProfileBank {
public:
    virtual ~IProfileBank() = default;

    // (bank, amount added), (bank, old, new), (bank, amount paid).
    static Vantor::Event<IProfileBank*, MoneyValue>& OnValueAdd();
    static Vantor::Event<IProfileBank*, MoneyValue, MoneyValue>& OnValueChange();
    static Vantor::Event<IProfileBank*, MoneyValue>& OnValuePay();

    // One balance per currency held.
    virtual std::vector<MoneyValue> Value() const = 0;
    // The balance of a currency; an invalid value when the bank does not hold it.
    virtual MoneyValue Get(const CurrencyValue::Ref& currency) const = 0;
    virtual void Set(const CurrencyValue::Ref& currency, const MoneyValue& value) = 0;

    virtual void Add(const CostValue& cost);
    virtual void Remove(const CostValue& cost);
    // Installs balances without add or pay events.
    virtual void Update(const std::vector<MoneyValue>& values);
};

}  // namespace Quorvik::Engine
