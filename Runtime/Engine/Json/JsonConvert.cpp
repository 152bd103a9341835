#include "Runtime/Engine/Json/JsonConvert.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace Quorvik::Engine {

namespace {

constexpr std::string_view Blank = " \t\n\v\f\r";

// Blank text gives an empty view, which the parsers below refuse as a bad format.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

bool CannotConvert(const JsonValue& raw, const char* to, std::string& error) {
    error = "Invalid cast from '" + std::string(raw.TypeName()) + "' to '" + to + "'.";
    return false;
}

bool BadFormat(std::string& error) {
    error = "Input string was not in a correct format.";
    return false;
}

bool Overflow(const char* to, std::string& error) {
    error = std::string("Value was either too large or too small for an ") + to + ".";
    return false;
}

bool ParseInteger(std::string_view text, int64_t& value, std::string& error) {
    text = Trim(text);
    // from_chars does not accept a leading plus sign, so one is dropped here: " +42 " reads as 42.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+') return BadFormat(error);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) return Overflow("Int64", error);
    // from_chars stops at the first character it cannot use, so the end pointer has to be checked:
    // "12abc" and "3.0" are both refused. By then value may already hold 12 or 3; use it only
    // after a true result.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return BadFormat(error);
    return true;
}

bool ParseReal(std::string_view text, double& value, std::string& error) {
    text = Trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    // from_chars would also read words such as "inf" and "nan"; requiring a digit, a minus or a
    // point first keeps them out. "-inf" gets past this test and is stopped by the isfinite check
    // below.
    if (text.empty() || text[0] == '+' || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.'))
        return BadFormat(error);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // A number beyond the double range, such as "1e999", is reported as a bad format, not as an
    // overflow.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) return BadFormat(error);
    return true;
}

// Rounds to the nearest integer, halves to the even neighbour.
bool RoundToInt64(double real, int64_t& value, std::string& error) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(real);
    // The upper bound is exclusive because the largest int64_t has no exact double; the nearest
    // one is 9223372036854775808, which no longer fits. The condition is negated as a whole so
    // that NaN, which fails every comparison, is refused before the cast.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) return Overflow("Int64", error);
    value = static_cast<int64_t>(rounded);
    return true;
}

// Only text is folded to lower case, so word must be passed in lower case already.
bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

bool JsonConvert::ToBoolean(const JsonValue& raw, bool& value, std::string& error) {
    switch (raw.GetKind()) {
        case JsonValue::Kind::Null: value = false; return true;
        case JsonValue::Kind::Boolean: value = raw.Boolean(); return true;
        case JsonValue::Kind::Integer: value = *raw.AsInteger() != 0; return true;
        case JsonValue::Kind::Unsigned: value = *raw.AsUnsigned() != 0; return true;
        case JsonValue::Kind::Single: value = *raw.AsSingle() != 0.0f; return true;
        case JsonValue::Kind::Double: value = *raw.AsDouble() != 0.0; return true;
        case JsonValue::Kind::String: {
            // " TRUE " reads as true, while "1" and empty text are errors, although the number 1
            // converts.
            const std::string_view text = Trim(*raw.AsString());
            if (EqualsIgnoreCase(text, "true")) value = true;
            else if (EqualsIgnoreCase(text, "false")) value = false;
            else {
                error = "String '" + *raw.AsString() + "' was not recognized as a valid Boolean.";
                return false;
            }
            return true;
        }
        default: return CannotConvert(raw, "Boolean", error);
    }
}

bool JsonConvert::ToInt64(const JsonValue& raw, int64_t& value, std::string& error) {
    switch (raw.GetKind()) {
        case JsonValue::Kind::Null: value = 0; return true;
        case JsonValue::Kind::Boolean: value = raw.Boolean() ? 1 : 0; return true;
        case JsonValue::Kind::Integer: value = *raw.AsInteger(); return true;
        case JsonValue::Kind::Unsigned:
            // Compared as unsigned before the cast, since a larger value would turn negative as an
            // int64_t.
            if (*raw.AsUnsigned() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return Overflow("Int64", error);
            value = static_cast<int64_t>(*raw.AsUnsigned());
            return true;
        case JsonValue::Kind::Single: return RoundToInt64(*raw.AsSingle(), value, error);
        case JsonValue::Kind::Double: return RoundToInt64(*raw.AsDouble(), value, error);
        case JsonValue::Kind::String: return ParseInteger(*raw.AsString(), value, error);
        default: return CannotConvert(raw, "Int64", error);
    }
}

bool JsonConvert::ToInt32(const JsonValue& raw, int32_t& value, std::string& error) {
    // A local holds the wide result, so value stays as it was when the conversion fails.
    int64_t wide = 0;
    if (!ToInt64(raw, wide, error)) {
        if (error.find("Int64") != std::string::npos) error = "Value was either too large or too small for an Int32.";
        return false;
    }
    // The range is tested after rounding: 2147483647.4 becomes 2147483647 and passes, 2147483647.5
    // becomes 2147483648 and is refused.
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
        return Overflow("Int32", error);
    value = static_cast<int32_t>(wide);
    return true;
}

bool JsonConvert::ToDouble(const JsonValue& raw, double& value, std::string& error) {
    switch (raw.GetKind()) {
        case JsonValue::Kind::Null: value = 0.0; return true;
        case JsonValue::Kind::Boolean: value = raw.Boolean() ? 1.0 : 0.0; return true;
        case JsonValue::Kind::Integer: value = static_cast<double>(*raw.AsInteger()); return true;
        case JsonValue::Kind::Unsigned: value = static_cast<double>(*raw.AsUnsigned()); return true;
        case JsonValue::Kind::Single: value = *raw.AsSingle(); return true;
        case JsonValue::Kind::Double: value = *raw.AsDouble(); return true;
        case JsonValue::Kind::String: return ParseReal(*raw.AsString(), value, error);
        default: return CannotConvert(raw, "Double", error);
    }
}

bool JsonConvert::ToSingle(const JsonValue& raw, float& value, std::string& error) {
    if (const float* single = raw.AsSingle()) {
        value = *single;
        return true;
    }
    // Going through double, text such as "1e39" still parses and then succeeds as infinity. The
    // limits are tested before the cast because casting a double outside the float range is
    // undefined behaviour; NaN passes both tests and stays NaN.
    double wide = 0.0;
    if (!ToDouble(raw, wide, error)) return false;
    // Beyond the float range the nearest single is an infinity.
    if (wide > static_cast<double>(std::numeric_limits<float>::max())) value = std::numeric_limits<float>::infinity();
    else if (wide < -static_cast<double>(std::numeric_limits<float>::max())) value = -std::numeric_limits<float>::infinity();
    else value = static_cast<float>(wide);
    return true;
}

// isNull tells JSON null from an empty string, since both leave value empty. Numbers and booleans
// are not turned into text but refused, with value untouched.
bool JsonConvert::ToNullableText(const JsonValue& raw, std::string& value, bool& isNull, std::string& error) {
    isNull = raw.IsNull();
    if (isNull) {
        value.clear();
        return true;
    }
    if (const std::string* text = raw.AsString()) {
        value = *text;
        return true;
    }
    error = "Unable to cast object of type '" + std::string(raw.TypeName()) + "' to type 'String'.";
    return false;
}

bool JsonConvert::ToText(const JsonValue& raw, std::string& value, std::string& error) {
    // The null flag is dropped here, so callers of ToText see null as empty text.
    bool isNull = false;
    return ToNullableText(raw, value, isNull, error);
}

}  // namespace Quorvik::Engine
