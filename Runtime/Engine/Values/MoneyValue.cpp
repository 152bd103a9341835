/*
 * Builds, combines, compares and formats amounts of a single currency. The three-argument New
 * normalises an amount: it raises negatives to zero and clears the half, big number or integer,
 * that the currency does not use. Addition, subtraction and comparison pass two lambdas to Check,
 * which runs the one matching the left currency and falls back to None or false when the
 * currencies differ. Multiplication runs both lambdas and leaves it to New to drop the unused
 * result.
 */
#include "Runtime/Engine/Values/MoneyValue.h"

#include <cmath>
#include <limits>

#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

namespace {

constexpr const char* Sender = "MoneyValue";

// Callers compute in 64 bits, so the exact result arrives here before it is cut: 2147483647 + 1
// gives 2147483647 instead of overflowing.
int32_t Saturate(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Float to a 32-bit amount, truncated toward zero; out of range and NaN give the minimum, which
// the normalising constructor turns into 0.
int32_t Truncate(float value) {
    // -2147483904 is the next float below -2147483648, so the strict test still admits the minimum
    // itself. The negated form also catches NaN, and a cast outside this range would be undefined.
    if (!(value > -2147483904.0f && value < 2147483648.0f)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

std::string Grouped(int32_t amount) {
    // Widening before the negation matters for -2147483648, whose positive counterpart does not
    // fit in 32 bits.
    std::string digits = std::to_string(amount < 0 ? -static_cast<int64_t>(amount) : static_cast<int64_t>(amount));
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 has 6 left at
        // index 1 and 3 at index 4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    if (amount < 0) text.insert(text.begin(), '-');
    return text;
}

const std::string& Name(const CurrencyValue::Ref& currency) {
    static const std::string empty;
    return currency ? currency->Type() : empty;
}

}  // namespace

MoneyValue MoneyValue::None() { return MoneyValue(CurrencyValue::None(), BigValue::Zero, 0); }

MoneyValue MoneyValue::New(const CurrencyValue::Ref& currency, const BigValue& infinite, int32_t precision) {
    BigValue big = infinite.Real() < 0.0f ? BigValue::Zero : infinite;
    if (precision < 0) precision = 0;
    const bool endless = currency && currency->IsInfinite();
    // Warns when the half about to be cleared holds an amount: an integer above zero for an
    // endless currency, a big number above zero for any other, a null currency included.
    if (endless ? precision > 0 : big.Real() > 0.0f) {
        if (ValueLog::HasSink())
            ValueLog::Warning(Sender, "Check money type " + Name(currency) + " and values infinite " + big.ToString() +
                                          " precision " + std::to_string(precision));
    }
    if (endless) precision = 0;
    else big = BigValue::Zero;
    return MoneyValue(currency, big, precision);
}

MoneyValue MoneyValue::New(const CurrencyValue::Ref& currency, int32_t precision) {
    // The integer moves into the big number here, because the three-argument overload would clear
    // it for an endless currency.
    if (currency && currency->IsInfinite()) return New(currency, BigValue(precision), 0);
    return New(currency, BigValue::Zero, precision);
}

MoneyValue MoneyValue::New(std::string_view type, int32_t precision) { return New(CurrencyValue::Type(type), precision); }

MoneyValue MoneyValue::Zero(const CurrencyValue::Ref& currency) { return New(currency, BigValue::Zero, 0); }

MoneyValue MoneyValue::Zero(std::string_view type) { return Zero(CurrencyValue::Type(type)); }

bool MoneyValue::IsValid() const { return currency && !CurrencyValue::Same(currency, CurrencyValue::None()); }

bool MoneyValue::IsEmpty() const {
    if (!IsValid()) return true;
    if (currency->IsPrecision()) return precision <= 0;
    return infinite.Real() <= 0.0f;
}

std::string MoneyValue::Format(bool science) const {
    if (!IsValid()) return "";
    if (currency->IsPrecision()) return Grouped(precision);
    return infinite.Format(science);
}

std::string MoneyValue::Format(std::string_view asset, bool science, bool spriteAtTheEnd) const {
    if (!IsValid()) return "";
    const std::string tag = "<sprite=\"" + std::string(asset) + "\" name=\"" + currency->Type() + "\">";
    return spriteAtTheEnd ? Format(science) + " " + tag : tag + Format(science);
}

MoneyValue::Serialize::Serialize(const MoneyValue& value)
    : currency(Name(value.currency)), infinite(value.infinite.ToString()), precision(value.precision) {}

MoneyValue::Serialize::operator MoneyValue() const {
    BigValue big;
    // Unreadable text counts as zero. Going through New afterwards normalises stored data too, so
    // a record with precision -5 loads as 0.
    if (!BigValue::TryParse(infinite, big)) big = BigValue::Zero;
    return MoneyValue::New(CurrencyValue::Type(currency), big, precision);
}

// Compares both halves, whereas operator== looks only at the half the left currency uses.
bool MoneyValue::Equals(const MoneyValue& other) const {
    return currency && currency->Equals(other.currency.get()) && precision == other.precision &&
           infinite.Equals(other.infinite);
}

int32_t MoneyValue::GetHashCode() const {
    uint32_t hash = 1234;
    for (int32_t part : {currency ? currency->GetHashCode() : 0, precision, infinite.GetHashCode()})
        hash = static_cast<uint32_t>(part) + 42u * hash;
    return static_cast<int32_t>(hash);
}

MoneyValue operator+(const MoneyValue& left, const MoneyValue& right) {
    return MoneyValue::OperatorAssign(
        left, right, [](const BigValue& l, const BigValue& r) { return l + r; },
        [](int32_t l, int32_t r) { return Saturate(static_cast<int64_t>(l) + r); });
}

// An integer result below zero is raised to zero by New: 3 - 5 leaves the lambda as -2 and becomes
// an amount of 0, so a shortage has to be tested with >= beforehand.
MoneyValue operator-(const MoneyValue& left, const MoneyValue& right) {
    return MoneyValue::OperatorAssign(
        left, right, [](const BigValue& l, const BigValue& r) { return l - r; },
        [](int32_t l, int32_t r) { return Saturate(static_cast<int64_t>(l) - r); });
}

MoneyValue MoneyValue::Max(const MoneyValue& left, const MoneyValue& right) {
    return OperatorAssign(
        left, right, [](const BigValue& l, const BigValue& r) { return BigValue::Max(l, r); },
        [](int32_t l, int32_t r) { return l > r ? l : r; });
}

MoneyValue MoneyValue::Lerp(const MoneyValue& left, const MoneyValue& right, float t) {
    return OperatorAssign(
        left, right, [t](const BigValue& l, const BigValue& r) { return BigValue::Lerp(l, r, t); },
        [t](int32_t l, int32_t r) {
            // t is not clamped: from 100 to 200, 1.5 gives 250, and -2 gives -100, which New
            // raises to 0. Floats hold 24 significant bits, so amounts above 16777216 can be
            // rounded even at t = 0.
            return Truncate((1.0f - t) * static_cast<float>(l) + static_cast<float>(r) * t);
        });
}

// False for different currencies in either order, so a false result does not prove that left is
// smaller.
bool operator>=(const MoneyValue& left, const MoneyValue& right) {
    return MoneyValue::OperatorCompare(
        left, right, [](const BigValue& l, const BigValue& r) { return l >= r; },
        [](int32_t l, int32_t r) { return l >= r; });
}

bool operator==(const MoneyValue& left, const MoneyValue& right) {
    return MoneyValue::OperatorCompare(
        left, right, [](const BigValue& l, const BigValue& r) { return l == r; },
        [](int32_t l, int32_t r) { return l == r; });
}

// Not the negation of ==: for different currencies both give false.
bool operator!=(const MoneyValue& left, const MoneyValue& right) {
    return MoneyValue::OperatorCompare(
        left, right, [](const BigValue& l, const BigValue& r) { return l != r; },
        [](int32_t l, int32_t r) { return l != r; });
}

// The integer product loses its fraction, so 7 * 1.5 gives 10.
MoneyValue operator*(const MoneyValue& left, float right) {
    return MoneyValue::OperatorProcess(
        left, right, [](const BigValue& l, float r) { return l * r; },
        [](int32_t l, float r) { return Truncate(static_cast<float>(l) * r); });
}

// The 64-bit product is cut at the 32-bit limit: 2000000000 * 2 gives 2147483647.
MoneyValue operator*(const MoneyValue& left, int32_t right) {
    return MoneyValue::OperatorProcess(
        left, right, [](const BigValue& l, int32_t r) { return l * r; },
        [](int32_t l, int32_t r) { return Saturate(static_cast<int64_t>(l) * r); });
}

}  // namespace Quorvik::Engine
