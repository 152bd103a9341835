#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Runtime/Engine/Helpers/NumberFormat.h"
#include "Runtime/Engine/Values/CodecResult.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "Runtime/Engine/Values/Version.h"
#include "Vantor/Math/Color.h"

namespace Quorvik::Engine {

// Culture-independent text conversions (decimal point, no grouping) and the text codecs.
// `Try` forms never fail: they return false with a neutral value (empty text, 0, false).
// An empty text stands for an absent one.
class StringExtension {
public:
    static std::string ExtToSnakeCase(std::string_view s);
    static std::string ExtTruncate(std::string_view s, int32_t maxLength);
    // The length as the platform counts text: UTF-16 code units.
    static size_t ExtLengthUtf16(std::string_view s);
    // One argument of a composite format: a text, a whole number or a floating-point number.
    struct FormatArg {
        FormatArg(std::string text) : text(std::move(text)) {}
        FormatArg(const char* text) : text(text ? text : "") {}
        FormatArg(std::string_view text) : text(text) {}
        template <typename N>
            requires std::is_integral_v<N> && (!std::is_same_v<N, bool>) && (!std::is_same_v<N, char>)
        FormatArg(N number) : kind(Kind::Integer), integer(static_cast<int64_t>(number)) {}
        template <typename N>
            requires std::is_floating_point_v<N>
        FormatArg(N number) : kind(Kind::Real), real(static_cast<double>(number)), single(std::is_same_v<N, float>) {}
        enum class Kind { Text, Integer, Real };
        Kind kind = Kind::Text;
        std::string text;
        int64_t integer = 0;
        double real = 0.0;
        bool single = false;
    };
    // Composite formatting with "{index[,alignment][:format]}" items, invariant culture: numbers
    // honour the standard formats (N, F, D, P, X, E, G, C with a precision) and the custom digit
    // patterns ("0.00", "#,##0"); a format part has no effect on text. A malformed format gives
    // empty text and a "Format" warning.
    static std::string ExtFormat(std::string_view s, const std::vector<FormatArg>& args);
    // The same with a language's separators (texts shown to the player).
    static std::string ExtFormat(const NumberFormat& culture, std::string_view s, const std::vector<FormatArg>& args);

    static bool ExtTryToString(std::string_view s, std::string& result);
    static bool ExtTryToBool(std::string_view s, bool& result);
    static int32_t ExtToInt(std::string_view s);
    static bool ExtTryToInt(std::string_view s, int32_t& result);
    static bool ExtTryToLong(std::string_view s, int64_t& result);
    static bool ExtTryToFloat(std::string_view s, float& result);

    static std::string ExtToString(bool d);
    static std::string ExtToString(int32_t i);
    static std::string ExtToString(int64_t l);
    static std::string ExtToString(float f);
    static std::string ExtToString(double d);
    static std::string ExtToString(Vantor::Color color);  // RRGGBB
    static std::string ExtToString(const char*) = delete;  // would silently pick the bool form

    template <NamedEnum T>
    static bool ExtTryToEnum(std::string_view s, T& result) {
        return EnumUtils::TryParse(s, result);
    }
    template <NamedEnum T>
    static T ExtToEnum(std::string_view s) {
        T result{};
        if (!EnumUtils::TryParse(s, result) && ValueLog::HasSink()) ValueLog::Error("Parse", "Enum=" + std::string(s));
        return result;
    }
    template <NamedEnum T>
    static std::string ExtToString(T e) {
        return EnumUtils::Name(e);
    }

    // "d':'hh':'mm':'ss'.'fff"; the sign of a negative span is not written, and reading gives a
    // positive span.
    static bool ExtTryToTimeSpan(std::string_view s, TimeSpan& result);
    static std::string ExtToString(TimeSpan span);
    // The clock's date text (DateUtils): written as UTC "yyyy-MM-dd'T'HH:mm:ss.fffZ", read by its
    // patterns, a text without a zone as local time.
    static bool ExtTryToDateTime(std::string_view s, DateTime& result);
    static std::string ExtToString(DateTime date);
    // "ddd, dd MMM yyyy HH:mm:ss 'GMT'" with English day and month names, the day matching the date.
    static bool ExtTryToNetworkTime(std::string_view s, DateTime& result);
    static std::string ExtToNetwork(DateTime date);
    // Two to four dot-separated non-negative numbers; the plain form logs "Version=" on failure.
    static std::optional<Version> ExtToVersion(std::string_view s);
    static bool ExtTryToVersion(std::string_view s, Version& result);

    static bool ExtTryToBetween(std::string_view orig, char begin, char end, std::string& between);

    static std::string ExtEncodeBase64(std::string_view initial);
    static CodecResult<std::string> ExtDecodeBase64(std::string_view base64);
    static bool ExtTryDecodeBase64(std::string_view base64, std::string& initial);

    static CodecResult<std::string> ExtEncodeCompressBase64(std::string_view initial);
    static CodecResult<std::string> ExtDecodeCompressBase64(std::string_view base64);
    static bool ExtTryEncodeCompressBase64(std::string_view initial, std::string& base64);
    static bool ExtTryDecodeCompressBase64(std::string_view base64, std::string& initial);

    static std::string ExtEncodeUrl(std::string_view initial);
    static std::string ExtDecodeUrl(std::string_view escape);
    static bool ExtTryEncodeUrl(std::string_view initial, std::string& escape);
    static bool ExtTryDecodeUrl(std::string_view escape, std::string& initial);

    static std::string ExtEncodeUrlBase64(std::string_view initial);
    static bool ExtTryEncodeUrlBase64(std::string_view initial, std::string& base64);
    static CodecResult<std::string> ExtDecodeUrlCompressBase64(std::string_view base64);
    static bool ExtTryDecodeUrlCompressBase64(std::string_view base64, std::string& initial);

    // Empty, or white space only.
    static bool ExtIsBlank(std::string_view s) { return s.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }
};

}  // namespace Quorvik::Engine
