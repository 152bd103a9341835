/*
 * Keeps a cost as a list of money amounts, at most one for each registered currency type, and does
 * lookup, formatting and arithmetic on it. New and Zero both go through Build, which merges
 * amounts of the same type and fixes the order from the currency registry. Sums and differences
 * collect amounts per currency and pass through New again, so their results follow the same order.
 */
#include "Runtime/Engine/Values/CostValue.h"

namespace Quorvik::Engine {

const CostValue CostValue::None{std::make_shared<std::vector<MoneyValue>>()};

CostValue CostValue::Build(const std::vector<MoneyValue>& values, bool zero) {
    const auto registry = CurrencyValue::All();
    auto list = std::make_shared<std::vector<MoneyValue>>();
    list->reserve(registry->size());
    // Walking the registry backwards stores the entries in reverse registry order, whatever order
    // the input had.
    for (auto it = registry->rbegin(); it != registry->rend(); ++it) {
        MoneyValue sum = MoneyValue::Zero(*it);
        bool matched = false;
        for (auto value = values.rbegin(); value != values.rend(); ++value) {
            // Amounts without a currency are skipped; the rest match by type, so duplicates add
            // up: 5 and 3 of one type give a single 8.
            if (!value->Currency() || value->Currency()->Type() != (*it)->Type()) continue;
            sum = sum + *value;
            matched = true;
        }
        // A matched currency stays even if its amounts cancel out; the zero flag also adds the
        // currencies that had no match.
        if (matched || zero) list->push_back(sum);
    }
    return CostValue(std::move(list));
}

CostValue CostValue::New(const std::vector<MoneyValue>& values) { return Build(values, false); }

CostValue CostValue::Zero(const std::vector<MoneyValue>& nonZero) { return Build(nonZero, true); }

const std::vector<MoneyValue>& CostValue::Values() const {
    // Returned by reference when there is no list, so it has to outlive the call.
    static const std::vector<MoneyValue> empty;
    return moneys ? *moneys : empty;
}

bool CostValue::IsEmpty() const {
    for (const MoneyValue& money : Values()) {
        if (!money.IsEmpty()) return false;
    }
    return true;
}

bool CostValue::IsValid() const {
    for (const MoneyValue& money : Values()) {
        // One valid entry is enough, and a cost with no entries is not valid.
        if (money.IsValid()) return true;
    }
    return false;
}

const MoneyValue* CostValue::Entry(const CurrencyValue::Ref& currency) const {
    const auto& values = Values();
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        if (CurrencyValue::Same(it->Currency(), currency)) return &*it;
    }
    return nullptr;
}

MoneyValue CostValue::operator[](const CurrencyValue::Ref& currency) const {
    const MoneyValue* entry = Entry(currency);
    return entry ? *entry : MoneyValue::None();
}

bool CostValue::TryGet(const CurrencyValue::Ref& currency, MoneyValue& value) const {
    const MoneyValue* entry = Entry(currency);
    // The output is written on failure too, and an entry that is present but not valid is still
    // copied out while the answer is false.
    value = entry ? *entry : MoneyValue::None();
    return entry && entry->IsValid();
}

bool CostValue::TryMoney(const CurrencyValue::Ref& currency, MoneyValue& value) const {
    const MoneyValue* entry = Entry(currency);
    value = entry ? *entry : MoneyValue::None();
    return entry && !entry->IsEmpty();
}

bool CostValue::TryMoney(MoneyValue& value) const {
    for (const MoneyValue& money : Values()) {
        if (!money.IsEmpty()) {
            value = money;
            return true;
        }
    }
    value = MoneyValue::None();
    return false;
}

int32_t CostValue::Moneys() const {
    int32_t count = 0;
    for (const MoneyValue& money : Values()) count += money.IsEmpty() ? 0 : 1;
    return count;
}

MoneyValue CostValue::Money(int32_t index) const {
    for (const MoneyValue& money : Values()) {
        if (money.IsEmpty()) continue;
        // The index counts only non-empty entries: with amounts 0, 5, 7, index 1 gives 7. A
        // negative or too large index falls through to None.
        if (index-- == 0) return money;
    }
    return MoneyValue::None();
}

void CostValue::ToMoneys(std::vector<MoneyValue>& values) const {
    values.clear();
    for (const MoneyValue& money : Values()) {
        if (!money.IsEmpty()) values.push_back(money);
    }
}

std::string CostValue::Join(bool showEmpty, const std::string_view* asset, bool science, bool spriteAtTheEnd) const {
    std::string text;
    bool first = true;
    for (const MoneyValue& money : Values()) {
        if (money.IsEmpty() && !showEmpty) continue;
        // The separator depends on what was printed, not on position, so skipped entries leave no
        // stray spaces.
        if (!first) text += ' ';
        first = false;
        text += asset ? money.Format(*asset, science, spriteAtTheEnd) : money.Format(science);
    }
    return text;
}

std::string CostValue::Format(bool science) const { return Join(false, nullptr, science, false); }

std::string CostValue::Format(std::string_view asset, bool science, bool spriteAtTheEnd, bool showEmpty) const {
    return Join(showEmpty, &asset, science, spriteAtTheEnd);
}

namespace {

template <typename Both, typename OnlyRight>
CostValue Combine(const CostValue& left, const CostValue& right, Both both, OnlyRight onlyRight) {
    const auto registry = CurrencyValue::All();
    std::vector<MoneyValue> values;
    for (auto it = registry->rbegin(); it != registry->rend(); ++it) {
        MoneyValue l, r;
        const bool hasLeft = left.TryGet(*it, l);
        const bool hasRight = right.TryGet(*it, r);
        // A side counts only if its entry is valid, so a currency with no valid entry on either
        // side is left out.
        if (hasLeft && hasRight) values.push_back(both(l, r));
        else if (hasLeft) values.push_back(l);
        else if (hasRight) values.push_back(onlyRight(r));
    }
    return CostValue::New(values);
}

}  // namespace

CostValue operator+(const CostValue& left, const CostValue& right) {
    return Combine(
        left, right, [](const MoneyValue& l, const MoneyValue& r) { return l + r; },
        [](const MoneyValue& r) { return r; });
}

CostValue operator-(const CostValue& left, const CostValue& right) {
    return Combine(
        left, right, [](const MoneyValue& l, const MoneyValue& r) { return l - r; },
        [](const MoneyValue& r) { return r * -1; });
}

bool operator>=(const CostValue& left, const CostValue& right) {
    const auto registry = CurrencyValue::All();
    for (auto it = registry->rbegin(); it != registry->rend(); ++it) {
        MoneyValue l, r;
        const bool hasLeft = left.TryGet(*it, l);
        const bool hasRight = right.TryGet(*it, r);
        // Only currencies valid on the right can fail the test; extra ones on the left are
        // ignored. Costs in two different currencies can therefore each fail against the other, so
        // a false result does not mean the left is smaller.
        if (hasRight && (!hasLeft || !(l >= r))) return false;
    }
    return true;
}

CostValue operator*(const CostValue& left, float right) {
    return CostValue::OperatorProcess(left, right, [](const MoneyValue& money, float factor) { return money * factor; });
}

}  // namespace Quorvik::Engine
