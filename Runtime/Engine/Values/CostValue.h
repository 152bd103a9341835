#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Engine/Values/CurrencyValue.h"
#include "Runtime/Engine/Values/MoneyValue.h"

namespace Quorvik::Engine {

// A price or reward of several currencies: at most one money value per registered currency,
// in ascending order of the enumeration values (the registry read from its end). Copies share
// the list.
class CostValue {
public:
    static const CostValue None;

    // A default cost has no list and behaves as a cost without entries.
    CostValue() = default;

    // One entry per registered currency that occurs in the values (their sum).
    static CostValue New(const std::vector<MoneyValue>& values);
    // An entry for every registered currency, zero where no value has it.
    static CostValue Zero(const std::vector<MoneyValue>& nonZero);

    int32_t Count() const { return moneys ? static_cast<int32_t>(moneys->size()) : 0; }
    const std::vector<MoneyValue>& Values() const;
    bool IsEmpty() const;
    bool IsValid() const;

    MoneyValue operator[](const CurrencyValue::Ref& currency) const;
    MoneyValue operator[](std::string_view currency) const { return (*this)[CurrencyValue::Type(currency)]; }
    bool TryGet(const CurrencyValue::Ref& currency, MoneyValue& value) const;
    bool TryGet(std::string_view currency, MoneyValue& value) const { return TryGet(CurrencyValue::Type(currency), value); }
    bool TryMoney(const CurrencyValue::Ref& currency, MoneyValue& value) const;
    bool TryMoney(MoneyValue& value) const;
    int32_t Moneys() const;
    MoneyValue Money(int32_t index) const;
    void ToMoneys(std::vector<MoneyValue>& values) const;

    std::string Format(bool science) const;
    std::string Format(std::string_view asset, bool science, bool spriteAtTheEnd, bool showEmpty) const;

    friend CostValue operator+(const CostValue& left, const CostValue& right);
    friend CostValue operator-(const CostValue& left, const CostValue& right);
    friend bool operator>=(const CostValue& left, const CostValue& right);
    friend CostValue operator*(const CostValue& left, float right);

    // A new cost of operatorProcess(entry, right) for every valid entry of left.
    template <typename T, typename Process>
    static CostValue OperatorProcess(const CostValue& left, T right, Process operatorProcess) {
        const auto registry = CurrencyValue::All();
        std::vector<MoneyValue> values;
        values.reserve(registry->size());
        for (auto it = registry->rbegin(); it != registry->rend(); ++it) {
            MoneyValue entry;
            if (left.TryGet(*it, entry)) values.push_back(operatorProcess(entry, right));
        }
        return New(values);
    }

private:
    explicit CostValue(std::shared_ptr<std::vector<MoneyValue>> moneys) : moneys(std::move(moneys)) {}
    static CostValue Build(const std::vector<MoneyValue>& values, bool zero);
    const MoneyValue* Entry(const CurrencyValue::Ref& currency) const;
    std::string Join(bool showEmpty, const std::string_view* asset, bool science, bool spriteAtTheEnd) const;

    std::shared_ptr<std::vector<MoneyValue>> moneys;
};

}  // namespace Quorvik::Engine
