/*
 * Implements arithmetic, comparison, parsing and display for numbers held as a decimal mantissa
 * and a power of ten. Arithmetic works on the float from Real, and its results go back through
 * Convert, which restores the normalised fields. Addition and subtraction first bring both
 * operands to one grade with Align. Format shortens a value for display, while ToString writes the
 * form that TryParse splits back into mantissa and grade.
 */
#include "Runtime/Engine/Values/BigValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Runtime/Engine/Values/CharType.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

const BigValue BigValue::Zero{};

namespace {

// Float to integer as the platform does it on overflow: out of range (and NaN) gives the minimum.
int32_t ToInt32(float value) {
    // The lower bound is the next float below -2^31, so -2^31 itself still converts. The negated
    // test also catches NaN, which fails both comparisons.
    if (!(value > -2147483904.0f && value < 2147483648.0f)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int64_t ToInt64(float value) {
    if (!(value > -9.2233720e18f && value < 9.2233720e18f)) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// Keeps the low 32 bits, so 2147483648 wraps to -2147483648.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

// Computed in double and then narrowed: powers above 38 become infinity, and very negative ones
// become 0.
float Pow10(int64_t power) { return static_cast<float>(std::pow(10.0, static_cast<double>(power))); }

// Round half to even, the sum done in single precision.
float RoundHalfEven(float value) {
    const float magnitude = std::fabs(value);
    float rounded = std::floor(magnitude + 0.5f);
    // Adding a half rounds ties up, so an odd result of a tie is taken back by one: 2.5 gives 3
    // and then 2, while 3.5 stays at 4.
    if (magnitude == rounded - 0.5f && std::fmod(rounded, 2.0f) != 0.0f) rounded -= 1.0f;
    return std::copysign(rounded, value);
}

std::string Digit(int32_t value) { return std::to_string(value); }

// Appends "." and the digits; kept apart from operator+ on literals, which g++ 12 mis-warns about at -O3.
void Decimals(std::string& text, int32_t first) {
    text += '.';
    text += Digit(first);
}
void Decimals(std::string& text, int32_t first, int32_t second) {
    Decimals(text, first);
    text += Digit(second);
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\n\v\f\r");
    return text.substr(first, last - first + 1);
}

// A float in the invariant form: surrounding white space, a leading sign, a point, an exponent.
bool ParseFloat(std::string_view text, float& value) {
    text = Trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    // Refuses a second plus sign and the names inf and nan, which from_chars would accept. A form
    // such as -inf gets past this and is stopped by the isfinite test.
    if (text.empty() || text[0] == '+' || text[0] == 'i' || text[0] == 'I' || text[0] == 'n' || text[0] == 'N') return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

bool ParseInt(std::string_view text, int32_t& value) {
    text = Trim(text);
    // from_chars takes no plus sign, but ToString writes one, as in E+3.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty() || text[0] == '+') return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so 12abc fails, as does a number outside int32_t.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Both reals at the larger of the two grades, for adding and subtracting; gives that grade.
int32_t Align(const BigValue& left, const BigValue& right, float& a, float& b) {
    a = left.Real();
    b = right.Real();
    const int64_t difference = static_cast<int64_t>(left.Grade()) - right.Grade();
    // 1.5E+3 and 2E+2 differ by one grade, so b becomes 0.2 and the sum is 1.7 at grade 3. With a
    // gap above 38, Pow10 is infinite and the smaller operand becomes 0.
    if (difference > 0) b /= Pow10(difference);
    else if (difference < 0) a /= Pow10(-difference);
    return difference < 0 ? right.Grade() : left.Grade();
}

}  // namespace

// Splits a float into normalised fields and adds valueGrade to the power found. 1500 at grade 0
// has a log10 of about 3.18, so the power is 3, the mantissa 1.5, major 1 and minor 500000.
BigValue BigValue::Convert(float valueReal, int32_t valueGrade) {
    // A value the float arithmetic cannot carry (NaN) is nothing to normalise.
    if (std::isnan(valueReal)) return Zero;
    const float magnitude = std::fabs(valueReal);
    float level = std::log10(magnitude);
    // The logarithm of zero is minus infinity; level 0 lets zero run through to the Zero return
    // below.
    if (std::isinf(level)) level = 0.0f;
    level = std::fmin(std::fmax(level, -2147483648.0f), 2147483648.0f);
    int64_t power = 0;
    float mantissa = 0.0f;
    if (level >= 0.0f) {
        power = ToInt64(std::floor(level));
        mantissa = magnitude / Pow10(power);
    } else {
        // Rounding up brings a fraction to at least 1: 0.05 has a level of about -1.3, so it is
        // multiplied by 100 and gets power -2.
        const int64_t up = ToInt64(std::ceil(-level));
        power = -up;
        mantissa = magnitude * Pow10(up);
    }
    mantissa = std::copysign(mantissa, valueReal);
    int32_t major = ToInt32(mantissa);
    const float scaled = mantissa * static_cast<float>(ACCURACY);
    // Minor is what remains after the truncated major, so for a negative value both carry the
    // minus sign: -1.5 gives -1 and -500000.
    int64_t minor = ToInt64(RoundHalfEven(scaled)) - static_cast<int64_t>(major) * ACCURACY;
    int64_t grade = power + valueGrade;
    // Rounding can carry the millionths to a whole unit (9.999999 -> 10); fold it back so that
    // equal values have equal fields.
    if (minor == ACCURACY || minor == -ACCURACY) {
        major = Wrap(static_cast<int64_t>(major) + (minor > 0 ? 1 : -1));
        minor = 0;
        // The carry can push major from 9 to 10, which is out of range, so it becomes 1 at the
        // next grade.
        if (major == 10 || major == -10) {
            major /= 10;
            grade += 1;
        }
    }
    if (major == 0 && minor == 0) return Zero;
    return BigValue(major, Wrap(minor), Wrap(grade));
}

BigValue BigValue::New(int32_t value, int32_t grade) { return Convert(static_cast<float>(value), grade); }

BigValue BigValue::New(float value, int32_t grade) { return Convert(value, grade); }

float BigValue::Real() const { return static_cast<float>(minor) / static_cast<float>(ACCURACY) + static_cast<float>(major); }

BigValue operator+(const BigValue& left, const BigValue& right) {
    float a = 0, b = 0;
    const int32_t grade = Align(left, right, a, b);
    return BigValue::Convert(a + b, grade);
}

BigValue operator-(const BigValue& left, const BigValue& right) {
    float a = 0, b = 0;
    const int32_t grade = Align(left, right, a, b);
    return BigValue::Convert(a - b, grade);
}

// Only the mantissa is multiplied, and Convert moves any excess into the grade: 5E+3 times 4 is 20
// at grade 3, stored as 2E+4.
BigValue operator*(const BigValue& left, float right) { return BigValue::Convert(left.Real() * right, left.grade); }

BigValue operator*(const BigValue& left, int32_t right) {
    return BigValue::Convert(left.Real() * static_cast<float>(right), left.grade);
}

BigValue BigValue::Max(const BigValue& left, const BigValue& right) { return left > right ? left : right; }

// t is not clamped, so values outside 0 to 1 extrapolate.
BigValue BigValue::Lerp(const BigValue& left, const BigValue& right, float t) { return left * (1.0f - t) + right * t; }

bool operator<(const BigValue& left, const BigValue& right) {
    if (left.grade != right.grade) return left.grade < right.grade;
    return static_cast<double>(left.Real()) < static_cast<double>(right.Real());
}
bool operator>(const BigValue& left, const BigValue& right) {
    if (left.grade != right.grade) return left.grade > right.grade;
    return static_cast<double>(left.Real()) > static_cast<double>(right.Real());
}
bool operator<=(const BigValue& left, const BigValue& right) {
    if (left.grade != right.grade) return left.grade <= right.grade;
    return static_cast<double>(left.Real()) <= static_cast<double>(right.Real());
}
bool operator>=(const BigValue& left, const BigValue& right) {
    if (left.grade != right.grade) return left.grade >= right.grade;
    return static_cast<double>(left.Real()) >= static_cast<double>(right.Real());
}
// Relies on normalised operands: 10 at grade 0 and 1 at grade 1 both become mantissa 1, grade 1.
bool operator==(const BigValue& left, const BigValue& right) {
    return left.grade == right.grade && static_cast<double>(left.Real()) == static_cast<double>(right.Real());
}
bool operator!=(const BigValue& left, const BigValue& right) { return !(left == right); }

int32_t BigValue::CompareTo(const BigValue& other) const {
    if (grade != other.grade) return grade < other.grade ? -1 : 1;
    if (major != other.major) return major < other.major ? -1 : 1;
    if (minor != other.minor) return minor < other.minor ? -1 : 1;
    return 0;
}

// Hashes the same three fields that Equals compares, so equal values share a hash. Unsigned
// arithmetic makes the overflow well defined.
int32_t BigValue::GetHashCode() const {
    uint32_t hash = 1234;
    for (int32_t component : {grade, major, minor}) hash = hash * 42u + static_cast<uint32_t>(component);
    return static_cast<int32_t>(hash);
}

BigValue::operator double() const {
    // The limit is that of float, although the result is a double: 5E+38 already overflows.
    const float value = Real() * Pow10(grade);
    if (std::isinf(value)) {
        // The sink is tested first, so the message is only built when something receives it.
        if (ValueLog::HasSink()) ValueLog::Error("BigValue", "Overflow conversion to double value=<" + ToString() + ">");
        return 0.0;
    }
    return static_cast<double>(value);
}

// Gives one suffix per three grades. From grade 15 on it is a pair of letters counted in base 25:
// grades 15 to 17 have index 0, and 1889 has index 624, the last pair (24, 24).
std::string BigValue::FormatLetter(int32_t tempGrade) {
    if (tempGrade < 3) return "";
    if (tempGrade <= 5) return "K";
    if (tempGrade <= 8) return "M";
    if (tempGrade <= 11) return "B";
    if (tempGrade <= 14) return "T";
    if (tempGrade > 1889) return "";
    const int32_t index = tempGrade / 3 - 5;
    return std::string{CharType::Alphabet(index / 25), CharType::Alphabet(index % 25)};
}

// Takes five digits of the mantissa and places the decimal point by grade. Further digits are cut
// off, not rounded.
std::string BigValue::Format(bool science) const {
    const float real = Real();
    float magnitude = std::fabs(real);
    int32_t tempGrade = grade;
    // A negative grade is folded into the magnitude, so 5E-1 is shown as 0.5.
    if (tempGrade < 0) {
        magnitude *= Pow10(tempGrade);
        tempGrade = 0;
    }
    // A mantissa of 1.2345 gives 12345, and d0 to d4 are its digits from the left.
    int32_t n = ToInt32(magnitude * 10000.0f);
    if (n < 0) n = 0;  // beyond the range of the digits
    const int32_t d0 = n / 10000, d1 = (n / 1000) % 10, d2 = (n / 100) % 10, d3 = (n / 10) % 10, d4 = n % 10;
    std::string text = real < 0.0f ? "-" : "";
    // Trailing zeros are left out, but a zero before a nonzero digit stays: 1.50 shows as 1.5 and
    // 1.05 as 1.05.
    auto twoDecimals = [&](int32_t whole, int32_t first, int32_t second) {
        text += Digit(whole);
        if (second != 0) Decimals(text, first, second);
        else if (first != 0) Decimals(text, first);
    };
    if (tempGrade == 0) {
        twoDecimals(d0, d1, d2);
    } else if (tempGrade == 1) {
        // Grade 1 has two whole digits, so 12345 shows as 12.34; grade 2 below has three and shows
        // 123.45.
        twoDecimals(n / 1000, d2, d3);
    } else if (tempGrade == 2) {
        twoDecimals(n / 100, d3, d4);
    } else if (science) {
        if (d0 == 0 && d1 == 0 && d2 == 0) {
            twoDecimals(n / 100, d3, d4);
        } else {
            // 1234567 shows as 1.23E6.
            twoDecimals(d0, d1, d2);
            text += 'E';
            text += std::to_string(tempGrade);
        }
    } else {
        // The remainder sets how many digits precede the point: mantissa 1.234 shows as 1.2K at
        // grade 3, 12.3K at 4 and 123.4K at 5.
        switch (tempGrade % 3) {
            case 0:
                text += Digit(d0);
                if (d1 != 0) Decimals(text, d1);
                break;
            case 1:
                text += Digit(d0);
                text += Digit(d1);
                if (d2 != 0) Decimals(text, d2);
                break;
            default:
                text += Digit(d0);
                text += Digit(d1);
                text += Digit(d2);
                if (d3 != 0) Decimals(text, d3);
                break;
        }
        text += FormatLetter(tempGrade);
    }
    return text;
}

std::string BigValue::ToString() const {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Real(), std::chars_format::fixed, 6);
    std::string text(buffer, result.ptr);
    // A negative grade brings its own minus sign, so only the plus is added here.
    text += grade >= 0 ? "E+" : "E";
    text += std::to_string(grade);
    return text;
}

bool BigValue::TryParse(std::string_view text, BigValue& result) {
    // Set first, so that a failed parse leaves Zero in result.
    result = Zero;
    if (text.empty()) return false;
    const size_t e = text.find('E');
    // Splitting at E lets the grade exceed the float range, as in 1.5E+100. With a single
    // character before E, as in 1E5, ParseFloat below reads the exponent itself.
    if (e != std::string_view::npos && e >= 2) {
        float mantissa = 0.0f;
        int32_t power = 0;
        if (!ParseFloat(text.substr(0, e), mantissa) || !ParseInt(text.substr(e + 1), power)) return false;
        result = New(mantissa, power);
        return true;
    }
    float value = 0.0f;
    if (!ParseFloat(text, value)) return false;
    result = New(value, 0);
    return true;
}

}  // namespace Quorvik::Engine
