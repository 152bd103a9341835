/*
 * Converts text to and from numbers, booleans, times, versions and encoded forms, and fills
 * composite patterns such as "{0,8:N2}". The parsers written out here reset their result before
 * they can fail and report success through the return value, so a failed call leaves a neutral
 * result behind. ExtFormat scans the pattern and hands numeric arguments to FormatNumber, which
 * takes a standard format or falls back to FormatCustom; the fixed-point forms of both round
 * through FixedParts. Dates, Base64, compression and URL escapes are delegated to DateUtils,
 * DataUtils and WebUtils, and codec failures in the Try variants are reported through Warn.
 */
#include "Runtime/Engine/Helpers/StringExtension.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Helpers/WebUtils.h"
#include "Runtime/Engine/Values/ColorUtils.h"
#include "Runtime/Engine/Values/DataUtils.h"
#include "Runtime/Engine/Values/ValueText.h"

namespace Quorvik::Engine {

namespace {

// Accepts the space and the range from tab to carriage return, which includes line feed, vertical
// tab and form feed. The test is plain ASCII, so the C locale does not change it.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result is a view into the caller's characters and is valid only as long as they are.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

bool IsBlank(std::string_view s) { return Trim(s).empty(); }

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would match at every position and
// the loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

// Parses a whole decimal integer with optional surrounding blanks and sign. On failure the result
// is 0, so only the return value tells a bad text from a real "0".
template <typename T>
bool TryInteger(std::string_view s, T& result) {
    result = 0;
    s = Trim(s);
    // from_chars accepts a minus but no plus, so the plus is removed by hand. The check after it
    // refuses "+-5", which would otherwise be read as -5.
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s[0] == '-') return false;
    }
    if (s.empty()) return false;
    T value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Both tests are needed: ec catches overflow and text without a number, end catches leftovers
    // as in "12px".
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    result = value;
    return true;
}

// Length of the UTF-8 sequence that starts with lead byte c (1 for a stray byte).
size_t SequenceLength(unsigned char c) {
    // Bytes that cannot start a sequence, such as continuation bytes or 0xC0, give 1, so the loops
    // that step by this length still advance on malformed text.
    if (c >= 0xF0 && c <= 0xF4) return 4;
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    if (c >= 0xC2) return 2;
    return 1;
}

// Text lengths count UTF-16 code units, as the platform's strings do.
size_t Utf16Length(std::string_view s) {
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        // The minimum keeps a sequence that is cut off at the end of the text from stepping past
        // it.
        const size_t n = std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
        // A four-byte sequence encodes a code point above U+FFFF, which takes two units (a
        // surrogate pair) in UTF-16.
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

// The longest prefix of whole code points that fits in maxUnits UTF-16 code units.
std::string_view Utf16Prefix(std::string_view s, size_t maxUnits) {
    size_t units = 0;
    size_t i = 0;
    while (i < s.size()) {
        const size_t n = std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
        const size_t add = n == 4 ? 2 : 1;
        // Stops before a pair that only half fits: a four-byte character with maxUnits 1 gives an
        // empty prefix.
        if (units + add > maxUnits) break;
        units += add;
        i += n;
    }
    return s.substr(0, i);
}

void Warn(const char* sender, const std::string& name, std::string_view input, const std::string& error) {
    if (ValueLog::HasSink()) ValueLog::Warning(sender, name + "=" + std::string(input) + " error=<" + error + ">");
}

}  // namespace

// Puts an underscore before capitals and digits and lowers the capitals: "MyGUIText" becomes
// "my_gui_text" and "Level12" becomes "level_1_2". Blank text comes back unchanged.
std::string StringExtension::ExtToSnakeCase(std::string_view s) {
    if (IsBlank(s)) return std::string(s);
    std::string text(s);
    // GUI has to be replaced before UI; the other way round "GUI" would turn into "GUi" and come
    // out as "g_ui".
    ReplaceAll(text, "GUI", "Gui");
    ReplaceAll(text, "UI", "Ui");
    std::string out;
    // At most one underscore is added per character, so twice the length is enough.
    out.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool mark = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // Skipping the first character and those behind an underscore avoids a leading or doubled
        // underscore.
        if (mark && i > 0 && text[i - 1] != '_') out += '_';
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// The limit covers the kept text and not the dots, so "abcdef" with 3 gives "abc..." and a limit
// of 0 gives just the dots. A negative limit means no limit, and blank text becomes empty.
std::string StringExtension::ExtTruncate(std::string_view s, int32_t maxLength) {
    if (IsBlank(s)) return std::string();
    if (maxLength >= 0 && Utf16Length(s) > static_cast<size_t>(maxLength)) {
        return std::string(Utf16Prefix(s, static_cast<size_t>(maxLength))) + "...";
    }
    return std::string(s);
}

namespace {

// "1234567" to "1,234,567" (digits only), with the given separator.
std::string Grouped(std::string_view digits, std::string_view separator = ",") {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where a multiple of three digits remains: for "1234567" before the 2
        // (six left) and before the 5 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// Fixed text of |value| with `decimals` digits after the point, split at the point. The exact
// binary value is rounded half away from zero: 0.125 gives 0.13 and 2.5 gives 3.
void FixedParts(double value, int decimals, std::string& whole, std::string& fraction) {
    const double magnitude = std::fabs(value);
    // Enough digits to write the value exactly: one per binary digit below the point.
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // frexp puts the lowest possible bit of a double at 2^(exponent - 53), and that many decimals
    // write it exactly. For 0.125 the exponent is -2, so 55 digits are asked for. The lower bound
    // guarantees the digit that decides the rounding.
    const int exact = std::clamp(53 - exponent, decimals + 1, 1100);
    char buffer[1500];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, exact);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    const size_t dot = text.find('.');
    whole = text.substr(0, dot);
    std::string digits = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // As the digits are exact, looking at the first dropped one is enough to round half up on the
    // magnitude; a shortened expansion could already have been rounded.
    const bool up = static_cast<int>(digits.size()) > decimals && digits[static_cast<size_t>(decimals)] >= '5';
    digits.resize(static_cast<size_t>(decimals), '0');
    if (up) {
        // Carry through the fraction, then the whole part.
        std::string all = whole + digits;
        // Nines turn to 0 until another digit can be raised. If the nines run to the front, a 1 is
        // inserted: 9.5 with no decimals goes from "9" to "0" to "10".
        size_t at = all.size();
        while (at > 0) {
            --at;
            if (all[at] != '9') {
                ++all[at];
                break;
            }
            all[at] = '0';
            if (at == 0) all.insert(all.begin(), '1');
        }
        // The fraction keeps its length, so the cut is counted from the end and an inserted 1
        // lands in the whole part.
        whole = all.substr(0, all.size() - digits.size());
        digits = all.substr(all.size() - digits.size());
    }
    fraction = digits;
}

std::string Signed(bool negative, std::string text) {
    // A value that rounds to zero loses its sign, as the runtime writes it.
    const bool zero = text.find_first_of("123456789") == std::string::npos;
    return negative && !zero ? "-" + text : text;
}

// Formats by a pattern of 0, # and comma before the point and 0 and # after it; other characters
// make it return false. With "#,##0.0#" at least one whole digit and one to two decimals are
// written, so 1234.5 gives "1,234.5" under comma and point separators.
bool FormatCustom(double value, std::string_view pattern, const NumberFormat& culture, std::string& out) {
    const size_t dot = pattern.find('.');
    const std::string_view head = pattern.substr(0, dot);
    const std::string_view tail = dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
    int minWhole = 0, minFraction = 0, maxFraction = 0;
    bool group = false;
    for (const char c : head) {
        if (c == '0') ++minWhole;
        else if (c == ',') group = true;
        else if (c != '#') return false;
    }
    for (const char c : tail) {
        if (c == '0') {
            // A 0 behind a # is refused, because required decimals must come before optional ones.
            if (maxFraction != minFraction) return false;
            ++minFraction, ++maxFraction;
        } else if (c == '#') {
            ++maxFraction;
        } else {
            return false;
        }
    }
    std::string whole, fraction;
    FixedParts(value, maxFraction, whole, fraction);
    while (static_cast<int>(fraction.size()) > minFraction && fraction.back() == '0') fraction.pop_back();
    // Without a 0 before the point a zero whole part is dropped, so 0.5 under "#.0" gives ".5".
    if (whole == "0" && minWhole == 0) whole.clear();
    while (static_cast<int>(whole.size()) < minWhole) whole.insert(whole.begin(), '0');
    // Grouping follows the zero padding, so padded zeros are grouped too: 12 under "0,000" gives
    // "0,012" with a comma separator.
    if (group) whole = Grouped(whole, culture.groupSeparator);
    out = Signed(value < 0, fraction.empty() ? whole : whole + culture.decimalSeparator + fraction);
    return true;
}

// The text of a number under a format part with the culture's separators; false for a format the
// runtime refuses.
bool FormatNumber(const StringExtension::FormatArg& arg, std::string_view format, const NumberFormat& culture,
                  std::string& out) {
    const bool integer = arg.kind == StringExtension::FormatArg::Kind::Integer;
    const double value = integer ? static_cast<double>(arg.integer) : arg.real;
    // Infinities and NaN are answered before the format is looked at, since the digit code below
    // works only on finite values.
    if (!integer && !std::isfinite(value)) {
        out = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        return true;
    }
    // The default text. An integer is written from its 64-bit field and not from the double, and a
    // single-precision value is narrowed back so that the float overload writes it.
    const auto plain = [&] {
        return integer ? std::to_string(arg.integer)
                       : arg.single ? StringExtension::ExtToString(static_cast<float>(value)) : StringExtension::ExtToString(value);
    };
    if (format.empty()) {
        out = plain();
        return true;
    }
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    const std::string_view digits = format.substr(1);
    int precision = -1;
    // A known letter with at most two digits is a standard format. The rest, such as "0.00" or
    // "N100", is tried as a custom pattern, where a letter is refused.
    const bool standard = std::string_view("NFDPXEGC").find(kind) != std::string_view::npos && digits.size() <= 2 &&
                          std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!standard) return FormatCustom(value, format, culture, out);
    if (!digits.empty()) precision = std::stoi(std::string(digits));
    std::string whole, fraction;
    switch (kind) {
        case 'N':
        case 'F':
        case 'C':
        case 'P': {
            // Percent scales first and rounds afterwards: 0.125 under "P0" becomes 12.5 and then
            // "13 %".
            const double scaled = kind == 'P' ? value * 100.0 : value;
            FixedParts(scaled, precision < 0 ? 2 : precision, whole, fraction);
            if (kind != 'F') whole = Grouped(whole, culture.groupSeparator);
            std::string text = fraction.empty() ? whole : whole + culture.decimalSeparator + fraction;
            if (kind == 'C') text = "\xC2\xA4" + text;
            if (kind == 'P') text += " %";
            // The sign is added last, so the minus stands before a currency prefix, and -0.001
            // under "F2" gives "0.00" without one.
            out = Signed(scaled < 0, text);
            return true;
        }
        case 'D':
        case 'X': {
            // D and X are refused for real numbers, which makes the whole ExtFormat call fail.
            if (!integer) return false;
            std::string text;
            if (kind == 'D') {
                // Adding 1 before negating and again as unsigned afterwards gives the magnitude of
                // the lowest int64_t without signed overflow.
                text = std::to_string(arg.integer < 0 ? -(arg.integer + 1) + 1ull : static_cast<uint64_t>(arg.integer));
            } else {
                char buffer[17];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(arg.integer), 16);
                text.assign(buffer, result.ptr);
                // The case of the format letter sets the case of the hex digits; to_chars writes
                // lower case.
                if (format[0] == 'X') std::transform(text.begin(), text.end(), text.begin(), ::toupper);
            }
            while (static_cast<int>(text.size()) < precision) text.insert(text.begin(), '0');
            // The minus is put on after the padding, so the precision counts digits only: -5 under
            // "D3" gives "-005".
            out = kind == 'D' && arg.integer < 0 ? "-" + text : text;
            return true;
        }
        case 'E': {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                              precision < 0 ? 6 : precision);
            std::string text(buffer, result.ptr);
            // The runtime writes at least three exponent digits: "1.000000E+003".
            const size_t e = text.find('e');
            // The sign stands at e + 1 and the exponent digits from e + 2, so only the digits are
            // padded.
            std::string exponent = text.substr(e + 2);
            while (exponent.size() < 3) exponent.insert(exponent.begin(), '0');
            out = text.substr(0, e) + (format[0] == 'e' ? "e" : "E") + text[e + 1] + exponent;
            return true;
        }
        default:  // 'G'
            // Both "G" and "G0" mean the default text; a positive precision is the number of
            // significant digits.
            if (precision <= 0) {
                out = plain();
            } else {
                char buffer[64];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
                std::string text(buffer, result.ptr);
                const size_t e = text.find('e');
                if (e != std::string::npos) {
                    std::string exponent = text.substr(e + 2);
                    while (exponent.size() < 2) exponent.insert(exponent.begin(), '0');
                    text = text.substr(0, e) + (format[0] == 'g' ? "e" : "E") + text[e + 1] + exponent;
                }
                out = text;
            }
            return true;
    }
}

}  // namespace

std::string StringExtension::ExtFormat(std::string_view s, const std::vector<FormatArg>& args) {
    return ExtFormat(NumberFormat::Invariant(), s, args);
}

// Fills the {index[,alignment][:format]} items of a pattern. The first error ends the scan, and
// the call then returns an empty string with a warning instead of a half-filled text. For example
// "{0,6:F1}" with 2.25 gives "2.3" behind three spaces under a point separator.
std::string StringExtension::ExtFormat(const NumberFormat& culture, std::string_view s,
                                       const std::vector<FormatArg>& args) {
    if (s.empty()) return std::string();
    std::string out;
    std::string error;
    for (size_t i = 0; i < s.size() && error.empty(); ++i) {
        const char c = s[i];
        // Outside an item a closing brace must be doubled; a single one is an error.
        if (c == '}') {
            if (i + 1 < s.size() && s[i + 1] == '}') {
                out += '}';
                ++i;
            } else {
                error = "Input string was not in a correct format.";
            }
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so a format part cannot contain one.
        const size_t close = s.find('}', i);
        if (close == std::string_view::npos) {
            error = "Input string was not in a correct format.";
            break;
        }
        std::string_view item = s.substr(i + 1, close - i - 1);
        const size_t colon = item.find(':');
        const std::string_view format = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        // The format is cut off before the comma is looked for, so the comma in "{0:#,##0}" is not
        // taken for an alignment.
        if (colon != std::string_view::npos) item = item.substr(0, colon);
        std::string_view indexText = item;
        int32_t alignment = 0;
        const size_t comma = item.find(',');
        if (comma != std::string_view::npos) {
            indexText = item.substr(0, comma);
            // The bounds limit how much padding a pattern can ask for and keep the later negation
            // of the alignment in range.
            if (!TryInteger(item.substr(comma + 1), alignment) || alignment > 1000000 || alignment < -1000000) {
                error = "Input string was not in a correct format.";
                break;
            }
        }
        indexText = Trim(indexText);
        size_t index = 0;
        // The index is parsed as unsigned, so "-1" fails here as a malformed item and not as an
        // index out of range.
        const auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        if (indexText.empty() || ec != std::errc() || end != indexText.data() + indexText.size()) {
            error = "Input string was not in a correct format.";
            break;
        }
        if (index >= args.size()) {
            error = "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
            break;
        }
        std::string arg = args[index].text;
        // A format part has no effect on text.
        if (args[index].kind != FormatArg::Kind::Text && !FormatNumber(args[index], format, culture, arg)) {
            error = "Format specifier was invalid.";
            break;
        }
        // A positive alignment pads on the left and a negative one on the right; text that is
        // already wide enough is not cut.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t length = Utf16Length(arg);
        const std::string pad = length < width ? std::string(width - length, ' ') : std::string();
        out += alignment < 0 ? arg + pad : pad + arg;
        // Continues behind the item; the loop increment steps over the closing brace.
        i = close;
    }
    if (!error.empty()) {
        if (ValueLog::HasSink()) {
            ValueLog::Warning("Format", "string=" + std::string(s) + " args=" + std::to_string(args.size()) +
                                            " error=<" + error + ">");
        }
        return std::string();
    }
    return out;
}

bool StringExtension::ExtTryToString(std::string_view s, std::string& result) {
    result = std::string(s);
    return !s.empty();
}

// The return value says whether the text was understood and result holds the boolean. "True" and
// "false" match in either case, and an integer counts as true unless it is 0, so "2" gives true
// and "0" gives false, both with success.
bool StringExtension::ExtTryToBool(std::string_view s, bool& result) {
    result = false;
    std::string_view t = Trim(s);
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            // Only the input is lowered, so b has to be passed in lower case.
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase(t, "true")) {
        result = true;
        return true;
    }
    if (equalsIgnoreCase(t, "false")) return true;
    int32_t number = 0;
    if (ExtTryToInt(s, number)) {
        result = number != 0;
        return true;
    }
    return false;
}

std::string StringExtension::ExtToString(bool d) { return d ? "True" : "False"; }

// Failure gives 0 and an error message; use ExtTryToInt where a bad text must be told apart from
// "0".
int32_t StringExtension::ExtToInt(std::string_view s) {
    int32_t result = 0;
    if (!ExtTryToInt(s, result) && ValueLog::HasSink()) ValueLog::Error("Parse", "Int32=" + std::string(s));
    return result;
}

bool StringExtension::ExtTryToInt(std::string_view s, int32_t& result) { return TryInteger(s, result); }

bool StringExtension::ExtTryToLong(std::string_view s, int64_t& result) { return TryInteger(s, result); }

bool StringExtension::ExtTryToFloat(std::string_view s, float& result) {
    result = 0.0f;
    std::string_view t = Trim(s);
    if (t == "Infinity" || t == "+Infinity") {
        result = INFINITY;
        return true;
    }
    if (t == "-Infinity") {
        result = -INFINITY;
        return true;
    }
    if (t == "NaN") {
        result = NAN;
        return true;
    }
    // from_chars would also read spellings such as "inf" and "nan". The filter refuses them, so
    // the exact names handled above are the only non-finite input.
    for (char c : t) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return false;
    }
    if (!t.empty() && t[0] == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t[0] == '-') return false;
    }
    if (t.empty()) return false;
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    // A magnitude too large for a float, as in "1e50", is a failure with result 0 and not an
    // infinity.
    if (ec != std::errc() || end != t.data() + t.size()) return false;
    result = value;
    return true;
}

// Counts bytes that are not continuation bytes, plus one more for lead bytes from 0xF0 up, whose
// characters need a surrogate pair. A two-byte letter counts 1, a four-byte emoji 2.
size_t StringExtension::ExtLengthUtf16(std::string_view s) {
    size_t count = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++count;
        if (c >= 0xF0) ++count;
    }
    return count;
}

std::string StringExtension::ExtToString(int32_t i) { return std::to_string(i); }
std::string StringExtension::ExtToString(int64_t l) { return std::to_string(l); }
std::string StringExtension::ExtToString(float f) { return ValueText::Float(f); }
std::string StringExtension::ExtToString(double d) { return ValueText::Double(d); }
std::string StringExtension::ExtToString(Vantor::Color color) { return ColorUtils::StringFromColor(color); }


bool StringExtension::ExtTryToTimeSpan(std::string_view s, TimeSpan& result) {
    // The clock's form, except that a sign is never read here.
    if (!s.empty() && s.front() == '-') {
        result = TimeSpan::zero();
        return false;
    }
    return DateUtils::TimespanFromString(s, result);
}

// Spans that differ only in sign give the same text here, unlike PrefsValueText::Of, which keeps
// the minus.
std::string StringExtension::ExtToString(TimeSpan span) {
    // The clock's form without its sign.
    std::string text = DateUtils::StringFromTimespan(span);
    if (!text.empty() && text.front() == '-') text.erase(0, 1);
    return text;
}

bool StringExtension::ExtTryToDateTime(std::string_view s, DateTime& result) {
    return DateUtils::DatetimeFromString(s, result);
}

std::string StringExtension::ExtToString(DateTime date) {
    return DateUtils::StringFromDatetime(date);
}

bool StringExtension::ExtTryToNetworkTime(std::string_view s, DateTime& result) {
    return DateUtils::NettimeFromString(s, result);
}

std::string StringExtension::ExtToNetwork(DateTime date) {
    return DateUtils::StringFromNettime(date);
}

// Accepts two to four non-negative numbers separated by dots; absent parts are passed on as -1, so
// "1.2" becomes 1, 2, -1, -1. Blanks and a plus around a number are tolerated, as ExtTryToInt
// accepts them.
bool StringExtension::ExtTryToVersion(std::string_view s, Version& result) {
    result = Version();
    int32_t parts[4] = {-1, -1, -1, -1};
    size_t count = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = s.find('.', start);
        const std::string_view piece = s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Tested before the piece is stored, so a fifth number is refused instead of being written
        // behind the array.
        if (count == 4) return false;
        int32_t value = 0;
        // An empty piece does not parse, which refuses "1..2" and a trailing dot.
        if (!ExtTryToInt(piece, value) || value < 0) return false;
        parts[count++] = value;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count < 2) return false;
    result = Version(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

// Unlike ExtTryToVersion, logs an error on bad text and returns an empty optional.
std::optional<Version> StringExtension::ExtToVersion(std::string_view s) {
    Version version;
    if (ExtTryToVersion(s, version)) return version;
    if (ValueLog::HasSink()) ValueLog::Error("Parse", "Version=" + std::string(s));
    return std::nullopt;
}

// Takes the text between the first begin and the first end after it, without nesting: "[a[b]c]"
// gives "a[b". An empty stretch as in "[]" succeeds. The output is cleared before the input is
// read, so orig must not be a view of between.
bool StringExtension::ExtTryToBetween(std::string_view orig, char begin, char end, std::string& between) {
    between.clear();
    if (IsBlank(orig)) return false;
    const size_t a = orig.find(begin);
    if (a == std::string_view::npos) return false;
    // Starting one further on lets begin and end be the same character, such as a quote.
    const size_t b = orig.find(end, a + 1);
    if (b == std::string_view::npos) return false;
    between = std::string(orig.substr(a + 1, b - a - 1));
    return true;
}

std::string StringExtension::ExtEncodeBase64(std::string_view initial) {
    return DataUtils::ToBase64(DataUtils::FromUTF8(initial));
}

CodecResult<std::string> StringExtension::ExtDecodeBase64(std::string_view base64) {
    auto bytes = DataUtils::FromBase64(base64);
    if (!bytes) return CodecResult<std::string>::Failure(bytes.Error());
    return CodecResult<std::string>::Success(DataUtils::ToUTF8(bytes.Value()));
}

// Empty input returns false without a warning; a decoding failure returns false and is logged with
// its input. In both cases initial is left empty.
bool StringExtension::ExtTryDecodeBase64(std::string_view base64, std::string& initial) {
    initial.clear();
    if (base64.empty()) return false;
    auto r = ExtDecodeBase64(base64);
    if (!r) {
        Warn("Decode Base64", "base64", base64, r.Error());
        return false;
    }
    initial = std::move(r).Value();
    return true;
}

// Compresses the UTF-8 bytes and then encodes them; ExtDecodeCompressBase64 undoes the two steps
// in reverse order.
CodecResult<std::string> StringExtension::ExtEncodeCompressBase64(std::string_view initial) {
    auto packed = DataUtils::ToCompress(DataUtils::FromUTF8(initial));
    if (!packed) return CodecResult<std::string>::Failure(packed.Error());
    return CodecResult<std::string>::Success(DataUtils::ToBase64(packed.Value()));
}

// Either step can fail, and the error of the first one that does is passed on, so the text is
// built only from fully unpacked bytes.
CodecResult<std::string> StringExtension::ExtDecodeCompressBase64(std::string_view base64) {
    auto packed = DataUtils::FromBase64(base64);
    if (!packed) return CodecResult<std::string>::Failure(packed.Error());
    auto plain = DataUtils::FromCompress(packed.Value());
    if (!plain) return CodecResult<std::string>::Failure(plain.Error());
    return CodecResult<std::string>::Success(DataUtils::ToUTF8(plain.Value()));
}

// Follows the rules of ExtTryDecodeBase64: silent on empty input, a warning on failure, an empty
// output in both cases.
bool StringExtension::ExtTryEncodeCompressBase64(std::string_view initial, std::string& base64) {
    base64.clear();
    if (initial.empty()) return false;
    auto r = ExtEncodeCompressBase64(initial);
    if (!r) {
        Warn("Encode Compress64", "string", initial, r.Error());
        return false;
    }
    base64 = std::move(r).Value();
    return true;
}

bool StringExtension::ExtTryDecodeCompressBase64(std::string_view base64, std::string& initial) {
    initial.clear();
    if (base64.empty()) return false;
    auto r = ExtDecodeCompressBase64(base64);
    if (!r) {
        Warn("Decode Compress64", "base64", base64, r.Error());
        return false;
    }
    initial = std::move(r).Value();
    return true;
}

std::string StringExtension::ExtEncodeUrl(std::string_view initial) { return WebUtils::Data::EncodeUrlEscape(initial); }

std::string StringExtension::ExtDecodeUrl(std::string_view escape) { return WebUtils::Data::DecodeUrlEscape(escape); }

// Escaping reports no error here, so false means just that the input was empty.
bool StringExtension::ExtTryEncodeUrl(std::string_view initial, std::string& escape) {
    escape.clear();
    if (initial.empty()) return false;
    escape = ExtEncodeUrl(initial);
    return true;
}

bool StringExtension::ExtTryDecodeUrl(std::string_view escape, std::string& initial) {
    initial.clear();
    if (escape.empty()) return false;
    initial = ExtDecodeUrl(escape);
    return true;
}

std::string StringExtension::ExtEncodeUrlBase64(std::string_view initial) {
    return WebUtils::Data::EncodeUrlBase64(initial);
}

bool StringExtension::ExtTryEncodeUrlBase64(std::string_view initial, std::string& base64) {
    base64.clear();
    if (initial.empty()) return false;
    base64 = ExtEncodeUrlBase64(initial);
    return true;
}

CodecResult<std::string> StringExtension::ExtDecodeUrlCompressBase64(std::string_view base64) {
    return WebUtils::Data::DecodeCompressUrlBase64(base64);
}

// The decoder is the one from WebUtils and not ExtDecodeCompressBase64; empty input and failures
// are treated as in the other Try decoders.
bool StringExtension::ExtTryDecodeUrlCompressBase64(std::string_view base64, std::string& initial) {
    initial.clear();
    if (base64.empty()) return false;
    auto r = ExtDecodeUrlCompressBase64(base64);
    if (!r) {
        Warn("Decode Compress Base64", "base64", base64, r.Error());
        return false;
    }
    initial = std::move(r).Value();
    return true;
}

}  // namespace Quorvik::Engine
