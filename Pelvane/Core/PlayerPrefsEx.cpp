/*
 * Turns typed values into preference texts or integers and back, answering with the caller's
 * default or 0 when a stored text cannot be read. Dates are counts of 100-nanosecond ticks from
 * 1970-01-01 UTC, and Format and TryParseRoundTrip share the two calendar helpers. The parser
 * reads back what ToRoundTrip writes; it refuses a ToJsonDate text once trimming has cut a digit,
 * so that form must not be stored where GetDateTime reads.
 */
#include "PlayerPrefsEx.h"

#include <charconv>
#include <cstdio>

#include "Runtime/Engine/Date/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"

namespace {

using Quorvik::Engine::DateTime;
using Quorvik::Engine::TimeSpan;

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;

// Days since 1970-01-01 to a civil date and back (proleptic Gregorian).
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    // Counts from 1 March of year 0, so that a leap day is the last day of its year. Day 0 becomes
    // 719468: era 4, day 135080 of that era, year 369 of it, day 306 of that year, which is 1
    // January; the final step then turns 1969 into 1970.
    z += 719468;
    // The subtraction makes the division round down for negative days, which keeps doe between 0
    // and 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
}

// Does not check the day: 31 April gives the same number as 1 May, and TryParseRoundTrip relies on
// that to find impossible dates.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

std::string Format(DateTime utc, bool trimFraction) {
    int64_t ticks = utc.time_since_epoch().count();
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    // Division rounds toward zero, so a time before 1970 needs a day borrowed: tick -1 becomes day
    // -1 with 863999999999 ticks left, 1969-12-31T23:59:59.9999999Z.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    const int64_t seconds = rest / kTicksPerSecond;
    const int64_t fraction = rest % kTicksPerSecond;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", static_cast<long long>(y), m, d,
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    std::string text = buffer;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
    std::string fractionText = digits;
    // A fraction of 5000000 is cut to "5"; a fraction of 0 is cut to nothing, and the dot is then
    // left out too.
    if (trimFraction) {
        while (!fractionText.empty() && fractionText.back() == '0') fractionText.pop_back();
    }
    if (!fractionText.empty()) text += "." + fractionText;
    return text + "Z";
}

// Reads exactly count decimal digits, with no sign or space. On failure value may hold a partial
// number, so use it only after true.
bool Digits(std::string_view text, size_t at, size_t count, int64_t& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

void PlayerPrefsEx::SetDateTime(const std::string& key, DateTime time) { Vantor::Prefs::SetString(key, ToRoundTrip(time)); }

PlayerPrefsEx::DateTime PlayerPrefsEx::GetDateTime(const std::string& key, DateTime defaultValue) {
    if (!Vantor::Prefs::HasKey(key)) return defaultValue;
    DateTime value{};
    return TryParseRoundTrip(Vantor::Prefs::GetString(key), value) ? value : defaultValue;
}

void PlayerPrefsEx::SetBool(const std::string& key, bool value) { Vantor::Prefs::SetInt(key, value ? 1 : 0); }

// The default serves only a missing key; a stored number other than 1 reads as false.
bool PlayerPrefsEx::GetBool(const std::string& key, bool defaultValue) {
    if (!Vantor::Prefs::HasKey(key)) return defaultValue;
    return Vantor::Prefs::GetInt(key, 0) == 1;
}

void PlayerPrefsEx::SetDecimal(const std::string& key, double value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // whatever the locale.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    Vantor::Prefs::SetString(key, std::string(buffer, result.ptr));
}

double PlayerPrefsEx::GetDecimal(const std::string& key, const std::string& defaultText) {
    const std::string text = Vantor::Prefs::HasKey(key) ? Vantor::Prefs::GetString(key) : defaultText;
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1,5" stops at the comma and gives 0. A default text is
    // parsed the same way, so a malformed one also ends here.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        if (auto* sink = Pelvane::Logging::Logs::Error())
            sink->Log("[PVSSDK] Failed to read a decimal from PlayerPrefs for key \"" + key + "\"");
        return 0;
    }
    return value;
}

// A value already under the new key wins, and the old key is deleted either way.
void PlayerPrefsEx::RenameStringKey(const std::string& oldKey, const std::string& newKey) {
    if (Vantor::Prefs::HasKey(oldKey) && !Vantor::Prefs::HasKey(newKey))
        Vantor::Prefs::SetString(newKey, Vantor::Prefs::GetString(oldKey));
    Vantor::Prefs::DeleteKey(oldKey);
}

std::string PlayerPrefsEx::ToRoundTrip(DateTime utc) { return Format(utc, false); }

std::string PlayerPrefsEx::ToJsonDate(DateTime utc) { return Format(utc, true); }

PlayerPrefsEx::DateTime PlayerPrefsEx::MinValue() { return Quorvik::Engine::DateUtils::MinValue; }

// Writes utc only on success, so a caller's value survives a refused text.
bool PlayerPrefsEx::TryParseRoundTrip(std::string_view text, DateTime& utc) {
    int64_t y, mo, d, h, mi, s, f;
    // The length test comes first because the fixed positions after it are read without further
    // bounds checks.
    if (text.size() < 27 || !Digits(text, 0, 4, y) || text[4] != '-' || !Digits(text, 5, 2, mo) || text[7] != '-' ||
        !Digits(text, 8, 2, d) || text[10] != 'T' || !Digits(text, 11, 2, h) || text[13] != ':' ||
        !Digits(text, 14, 2, mi) || text[16] != ':' || !Digits(text, 17, 2, s) || text[19] != '.' ||
        !Digits(text, 20, 7, f))
        return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return false;
    const int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    int64_t y2;
    unsigned m2, d2;
    CivilFromDays(days, y2, m2, d2);
    if (m2 != mo || d2 != d) return false;  // 31 April and the like
    const int64_t ticks = days * kTicksPerDay + ((h * 60 + mi) * 60 + s) * kTicksPerSecond + f;
    DateTime value{TimeSpan(ticks)};
    const std::string_view zone = text.substr(27);
    if (zone == "Z") {
        utc = value;
        return true;
    }
    if (zone.empty()) {
        // No zone: a local time.
        utc = value - Quorvik::Engine::DateGlobal::LocalOffset(value);
        return true;
    }
    int64_t oh, om;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !Digits(zone, 1, 2, oh) || zone[3] != ':' ||
        !Digits(zone, 4, 2, om) || oh > 14 || om > 59)
        return false;
    const TimeSpan offset = std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(oh * 60 + om));
    // A plus offset is ahead of UTC and is taken off: 00:30 on 1 March 2024 at +02:00 becomes
    // 22:30 on 29 February.
    utc = zone[0] == '+' ? value - offset : value + offset;
    return true;
}

// Called by GetObject before it returns its default; the exception entry is written even when no
// error sink is active.
void PlayerPrefsEx::ObjectFailed(const std::string& key, const std::string& error) {
    if (auto* sink = Pelvane::Logging::Logs::Error())
        sink->Log("[PVSSDK] Failed to deserialize json from PlayerPrefs for key \"" + key + "\"");
    Pelvane::ExceptionLog::Write("JsonException", error);
}
