/*
 * Turns configuration texts into push dates without throwing. A line is tried as a bare time
 * first, then split at its bar into time and day, and both routes share the same hour and minute
 * parser. A failed parse still writes its output, Zero for a date and 12:00 for a time, so callers
 * must go by the returned flag.
 */
#include "Runtime/Engine/Push/PushUtils.h"

#include <charconv>
#include <string_view>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {
namespace {

// The invariant integer form: surrounding white space and a sign are allowed.
bool ReadInt(std::string_view text, int32_t& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    const char* end = text.data() + text.size();
    const char* begin = text.data();
    // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand.
    if (begin != end && *begin == '+') ++begin;
    const auto [at, error] = std::from_chars(begin, end, value);
    // The whole text must be used up: "12" passes, while "12a", a lone "+" and a number too large
    // for int32_t fail.
    return error == std::errc() && at == end && begin != end;
}

}  // namespace

PushDate PushUtils::ExtParsePushDate(const std::string& line) {
    PushDate date;
    return ExtTryParsePushDate(line, date) ? date : PushDate::Zero;
}

bool PushUtils::ExtTryParsePushDate(const std::string& line, PushDate& date) {
    std::pair<int32_t, int32_t> time;
    // Silent because a failure here is not final: in "9:30|2" the minutes read as "30|2" and fail,
    // and the bar form is then tried.
    if (ExtTryParse24Hours(line, time, true)) {
        date = PushDate(0, time.first, time.second);
        return true;
    }
    const auto bar = line.find('|');
    // Exactly one bar is accepted; "9:30|2" splits into "9:30" and "2".
    if (bar != std::string::npos && line.find('|', bar + 1) == std::string::npos)
        return ExtTryParsePushDate({line.substr(0, bar), line.substr(bar + 1)}, date);
    date = PushDate::Zero;
    return false;
}

bool PushUtils::ExtTryParsePushDate(const std::pair<std::string, std::string>& timeDay, PushDate& date) {
    std::pair<int32_t, int32_t> time;
    int32_t day = 0;
    if (ExtTryParse24Hours(timeDay.first, time, false) && ReadInt(timeDay.second, day)) {
        // Both ends are allowed: 0 and 365 pass, 366 is refused with a warning.
        if (day >= 0 && day <= MaxDays) {
            date = PushDate(day, time.first, time.second);
            return true;
        }
        if (auto* log = Dev::Log())
            log->Warning(Sender, "Error parse time <" + timeDay.first + "|" + timeDay.second + ">");
    }
    date = PushDate::Zero;
    return false;
}

bool PushUtils::ExtTryParse24Hours(const std::string& line, std::pair<int32_t, int32_t>& time, bool silent) {
    const std::string_view text(line);
    const auto colon = text.find(':');
    int32_t hour = 0;
    int32_t minute = 0;
    if (colon != std::string_view::npos) {
        const std::string_view rest = text.substr(colon + 1);
        // Minutes end at a second colon and what follows is ignored, so "7:05:30" gives (7, 5).
        const std::string_view second = rest.substr(0, rest.find(':'));
        if (ReadInt(text.substr(0, colon), hour) && ReadInt(second, minute) && hour >= 0 && hour <= 23 &&
            minute >= 0 && minute <= 59) {
            time = {hour, minute};
            return true;
        }
    }
    time = {12, 0};
    if (!silent)
        if (auto* log = Dev::Log()) log->Warning(Sender, "Error parse time <" + line + ">");
    return false;
}

}  // namespace Quorvik::Engine
