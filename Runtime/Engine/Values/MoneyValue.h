#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Values/BigValue.h"
#include "Runtime/Engine/Values/CurrencyValue.h"

namespace Quorvik::Engine {

// An amount of one currency, never negative: a big number for an endless currency, a 32-bit
// integer otherwise. Amounts of different currencies never combine.
class MoneyValue {
public:
    // The stored record {"currency", "infinite", "precision"}.
    struct Serialize {
        std::string currency;
        std::string infinite;
        int32_t precision = 0;

        Serialize() = default;
        explicit Serialize(const MoneyValue& value);
        explicit operator MoneyValue() const;

        // False with an empty record for blank text. Otherwise true, unless the text does not read
        // as the record, which is an error: false with `error` set.
        static bool TryJson(std::string_view json, Serialize& value, std::string* error = nullptr);
        std::string ToJson() const;
    };

    // The zero-initialised value: no currency, not valid.
    MoneyValue() = default;

    static MoneyValue None();
    static MoneyValue New(const CurrencyValue::Ref& currency, const BigValue& infinite, int32_t precision);
    static MoneyValue New(const CurrencyValue::Ref& currency, const BigValue& infinite);
    static MoneyValue New(const CurrencyValue::Ref& currency, int32_t precision);
    static MoneyValue New(std::string_view type, int32_t precision);
    static MoneyValue Zero(const CurrencyValue::Ref& currency);
    static MoneyValue Zero(std::string_view type);
    template <NamedEnum T>
    static MoneyValue New(T type, int32_t precision) {
        return New(CurrencyValue::Type(type), precision);
    }
    template <NamedEnum T>
    static MoneyValue Zero(T type) {
        return Zero(CurrencyValue::Type(type));
    }
    // The currency as a member of T (its zero value for an amount without currency).
    template <NamedEnum T>
    T Type() const {
        return currency ? currency->Type<T>() : T{};
    }

    const CurrencyValue::Ref& Currency() const { return currency; }
    int32_t Precision() const { return precision; }
    const BigValue& Infinite() const { return infinite; }

    bool IsValid() const;
    bool IsEmpty() const;

    // "{0:N0}" of the integer amount (grouped by thousands with ","), or the big number's display.
    std::string Format(bool science) const;
    // The amount with a sprite tag before it, or after it and one space.
    std::string Format(std::string_view asset, bool science, bool spriteAtTheEnd) const;

    std::string ToJson() const;
    // False for blank text (and for text that does not read, then with `error` set).
    static bool TryJson(std::string_view json, MoneyValue& value, std::string* error = nullptr);

    bool Equals(const MoneyValue& other) const;
    int32_t GetHashCode() const;

    friend MoneyValue operator+(const MoneyValue& left, const MoneyValue& right);
    friend MoneyValue operator-(const MoneyValue& left, const MoneyValue& right);
    friend MoneyValue operator*(const MoneyValue& left, float right);
    friend MoneyValue operator*(const MoneyValue& left, int32_t right);
    friend bool operator>=(const MoneyValue& left, const MoneyValue& right);
    friend bool operator==(const MoneyValue& left, const MoneyValue& right);
    friend bool operator!=(const MoneyValue& left, const MoneyValue& right);
    static MoneyValue Max(const MoneyValue& left, const MoneyValue& right);
    static MoneyValue Lerp(const MoneyValue& left, const MoneyValue& right, float t);

    // The combinators the operators are built from.
    template <typename T, typename Infinite, typename Precision>
    static T Check(const MoneyValue& left, const MoneyValue& right, Infinite compareInfinite,
                   Precision comparePrecision, T defaultValue) {
        if (!CurrencyValue::Same(left.currency, right.currency)) return defaultValue;
        if (left.IsPrecisionCurrency()) return comparePrecision(left.precision, right.precision);
        return compareInfinite(left.infinite, right.infinite);
    }
    template <typename Infinite, typename Precision>
    static MoneyValue OperatorAssign(const MoneyValue& left, const MoneyValue& right, Infinite assignInfinite,
                                     Precision assignPrecision) {
        return Check<MoneyValue>(
            left, right, [&](const BigValue& l, const BigValue& r) { return New(left.currency, assignInfinite(l, r)); },
            [&](int32_t l, int32_t r) { return New(left.currency, assignPrecision(l, r)); }, None());
    }
    template <typename Infinite, typename Precision>
    static bool OperatorCompare(const MoneyValue& left, const MoneyValue& right, Infinite compareInfinite,
                                Precision comparePrecision) {
        return Check<bool>(left, right, compareInfinite, comparePrecision, false);
    }
    template <typename T, typename Infinite, typename Precision>
    static MoneyValue OperatorProcess(const MoneyValue& left, T right, Infinite processInfinite,
                                      Precision processPrecision) {
        return New(left.currency, processInfinite(left.infinite, right), processPrecision(left.precision, right));
    }

private:
    MoneyValue(CurrencyValue::Ref currency, BigValue infinite, int32_t precision)
        : currency(std::move(currency)), infinite(infinite), precision(precision) {}
    // A value without currency counts as precise, like the none currency.
    bool IsPrecisionCurrency() const { return !currency || currency->IsPrecision(); }

    CurrencyValue::Ref currency;
    BigValue infinite;
    int32_t precision = 0;
};

}  // namespace Quorvik::Engine
