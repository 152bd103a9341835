#include "Runtime/Engine/Json/JsonDateTime.h"

#include <chrono>
#include <cstdio>

#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Values/DataUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

namespace {

using namespace std::chrono;

bool Number(std::string_view text, size_t& at, size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    at += count;
    return true;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

DateTime JsonDateTime::MinValue() { return DateTime(sys_days(year{1} / January / 1).time_since_epoch()); }

std::string JsonDateTime::StringFromDatetime(const DateTime& value) {
    const auto day = floor<days>(value);
    const year_month_day date(day);
    const auto rest = value - day;
    const int64_t milliseconds = duration_cast<std::chrono::milliseconds>(rest).count();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%03lldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(milliseconds / 3600000), static_cast<long long>(milliseconds / 60000 % 60),
                  static_cast<long long>(milliseconds / 1000 % 60), static_cast<long long>(milliseconds % 1000));
    return text;
}

bool JsonDateTime::DatetimeFromString(std::string_view text, DateTime& value) {
    value = MinValue();
    size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Number(text, at, 4, y) || !Expect(text, at, '-') || !Number(text, at, 2, mo) || !Expect(text, at, '-') ||
        !Number(text, at, 2, d))
        return false;
    if (at >= text.size() || (text[at] != 'T' && text[at] != ' ')) return false;
    ++at;
    if (!Number(text, at, 2, h) || !Expect(text, at, ':') || !Number(text, at, 2, mi) || !Expect(text, at, ':') ||
        !Number(text, at, 2, s))
        return false;
    int64_t ticks = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        size_t digits = 0;
        int64_t fraction = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits == 0) return false;
        for (size_t i = digits; i < 7; ++i) fraction *= 10;
        ticks = fraction;
    }
    int64_t offsetMinutes = 0;
    if (at < text.size()) {
        if (text[at] == 'Z' && at + 1 == text.size()) {
            ++at;
        } else if (text[at] == '+' || text[at] == '-') {
            const int sign = text[at++] == '-' ? -1 : 1;
            int oh = 0, om = 0;
            if (!Number(text, at, 2, oh) || !Expect(text, at, ':') || !Number(text, at, 2, om) || oh > 14 || om > 59)
                return false;
            offsetMinutes = sign * (oh * 60 + om);
        } else {
            return false;
        }
    }
    if (at != text.size()) return false;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return false;
    const auto local = sys_days(date).time_since_epoch() + hours(h) + minutes(mi) + seconds(s);
    value = DateTime(duration_cast<TimeSpan>(local) + TimeSpan(ticks) - duration_cast<TimeSpan>(minutes(offsetMinutes)));
    return true;
}

std::string JsonDateTime::ToObject(const DateTime& value) {
    return DataUtils::ToBase64(DataUtils::FromUTF8(StringFromDatetime(value)));
}

DateTime JsonDateTime::ToValue(std::string_view stored) {
    std::string text;
    auto bytes = DataUtils::FromBase64(stored);
    if (!bytes.Ok()) {
        if (ValueLog::HasSink())
            ValueLog::Warning("Decode Base64", "base64=" + std::string(stored) + " error=<" + bytes.Error() + ">");
    } else {
        text = DataUtils::ToUTF8(bytes.Value());
    }
    DateTime value;
    DatetimeFromString(text, value);
    return value;
}

bool JsonDateTime::Read(const JsonValue& raw, DateTime& value, std::string& error) {
    std::string text;
    if (!JsonConvert::ToText(raw, text, error)) return false;
    value = ToValue(text);
    return true;
}

}  // namespace Quorvik::Engine
