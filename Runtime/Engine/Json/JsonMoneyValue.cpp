/*
 * Gives money values their JSON form and builds them from a BigValue amount. Writing copies the
 * value into a Serialize record, which produces the text. Reading goes from JsonMoneyValue::Read
 * through MoneyValue::TryJson to Serialize::TryJson, which checks each member before the record is
 * converted back. A false result without an error message means blank text, and Read depends on
 * that.
 */
#include "Runtime/Engine/Json/JsonMoneyValue.h"

#include <cmath>
#include <limits>

#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

namespace {

constexpr const char* Sender = "MoneyValue";

const std::string& Name(const CurrencyValue::Ref& currency) {
    // Static, so that the returned reference stays valid when there is no currency.
    static const std::string empty;
    return currency ? currency->Type() : empty;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

}  // namespace

// MoneyValue's JSON form, and the one factory whose warning writes its amount as the JSON
// writer does, stand beside the JSON layer so that the value does not include the reader.
MoneyValue MoneyValue::New(const CurrencyValue::Ref& currency, const BigValue& infinite) {
    // An infinite currency keeps the full BigValue and a zero amount; the others get a zero
    // BigValue and a 32-bit amount.
    if (currency && currency->IsInfinite()) return New(currency, infinite, 0);
    const double value = static_cast<double>(infinite);
    if (value > 2147483647.0 && ValueLog::HasSink()) {
        std::string text;
        JsonUtils::Json::Serializer::AppendDouble(text, value);
        ValueLog::Warning(Sender, "Check money type " + Name(currency) + " and value precision " + text);
    }
    int32_t amount = 0;
    // Casting a double outside the int32_t range is undefined, so those cases are settled first:
    // 3e9 gives 2147483647 and -3e9 gives -2147483648. Infinities of either sign and NaN give the
    // minimum. Within the range the cast drops the fraction, so 12.9 becomes 12.
    if (std::isinf(value) || std::isnan(value)) amount = std::numeric_limits<int32_t>::min();
    else if (value > 2147483647.0) amount = std::numeric_limits<int32_t>::max();
    else if (value < -2147483648.0) amount = std::numeric_limits<int32_t>::min();
    else amount = static_cast<int32_t>(value);
    return New(currency, BigValue::Zero, amount);
}

std::string MoneyValue::Serialize::ToJson() const {
    // The member names must match those that TryJson looks up, and precision must stay an unquoted
    // number.
    std::string text = "{\"currency\":";
    JsonUtils::Json::Serializer::AppendString(text, currency);
    text += ",\"infinite\":";
    JsonUtils::Json::Serializer::AppendString(text, infinite);
    text += ",\"precision\":" + std::to_string(precision) + "}";
    return text;
}

bool MoneyValue::Serialize::TryJson(std::string_view json, Serialize& value, std::string* error) {
    value = Serialize();
    // Leaves error untouched, which is how Read tells blank text from a malformed record.
    if (IsBlank(json)) return false;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const auto map = JsonUtils::ObjectDecode(json);
    if (!map) return fail("JSON parse error: the text is not a money record");
    // Filled apart from value, so a good currency followed by a bad precision still leaves value
    // at its default.
    Serialize read;
    auto text = [&](const char* key, std::string& out) {
        const JsonValue* found = map->Find(key);
        // An absent or null member is accepted and keeps its default.
        if (!found || found->IsNull()) return true;
        if (!found->IsString()) return false;
        out = *found->AsString();
        return true;
    };
    if (!text("currency", read.currency) || !text("infinite", read.infinite))
        return fail("JSON parse error: a money text member is not a string");
    if (const JsonValue* found = map->Find("precision"); found && !found->IsNull()) {
        const int64_t* integer = found->AsInteger();
        // Checked before the narrowing cast: 2147483648 is an error and does not wrap.
        if (!integer || *integer < std::numeric_limits<int32_t>::min() || *integer > std::numeric_limits<int32_t>::max())
            return fail("JSON parse error: the money precision is not a 32-bit integer");
        read.precision = static_cast<int32_t>(*integer);
    }
    value = std::move(read);
    return true;
}

std::string MoneyValue::ToJson() const { return Serialize(*this).ToJson(); }

bool MoneyValue::TryJson(std::string_view json, MoneyValue& value, std::string* error) {
    value = MoneyValue();
    Serialize record;
    if (!Serialize::TryJson(json, record, error)) return false;
    value = static_cast<MoneyValue>(record);
    return true;
}

MoneyValue JsonMoneyValue::ToValue(std::string_view text) {
    MoneyValue value;
    // The result can be ignored because TryJson resets value before it parses.
    MoneyValue::TryJson(text, value);
    return value;
}

bool JsonMoneyValue::Read(const JsonValue& raw, MoneyValue& value, std::string& error) {
    std::string text;
    if (!JsonConvert::ToText(raw, text, error)) return false;
    std::string failure;
    MoneyValue read;
    // Blank text, which a null also becomes, fails without a message and goes on to store the
    // default value. On a real error value is left unchanged.
    if (!MoneyValue::TryJson(text, read, &failure) && !failure.empty()) {
        error = failure;
        return false;
    }
    value = read;
    return true;
}

}  // namespace Quorvik::Engine
