#include "Runtime/Engine/Json/JsonTimeSpan.h"

#include <cstdio>

#include "Runtime/Engine/Json/JsonConvert.h"

namespace Quorvik::Engine {

namespace {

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

std::string JsonTimeSpan::ToObject(TimeSpan value) {
    const int64_t ticks = value.count();
    const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t milliseconds = magnitude / 10000;
    char text[48];
    std::snprintf(text, sizeof text, "%llu:%02llu:%02llu:%02llu.%03llu",
                  static_cast<unsigned long long>(milliseconds / 86400000),
                  static_cast<unsigned long long>(milliseconds / 3600000 % 24),
                  static_cast<unsigned long long>(milliseconds / 60000 % 60),
                  static_cast<unsigned long long>(milliseconds / 1000 % 60),
                  static_cast<unsigned long long>(milliseconds % 1000));
    return text;
}

TimeSpan JsonTimeSpan::ToValue(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon < 1 || colon > 8) return TimeSpan::zero();
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    if (!Digits(text, 0, colon, days)) return TimeSpan::zero();
    const size_t at = colon + 1;
    if (text.size() != at + 12 || text[at + 2] != ':' || text[at + 5] != ':' || text[at + 8] != '.') return TimeSpan::zero();
    if (!Digits(text, at, 2, hours) || !Digits(text, at + 3, 2, minutes) || !Digits(text, at + 6, 2, seconds) ||
        !Digits(text, at + 9, 3, milliseconds))
        return TimeSpan::zero();
    if (hours > 23 || minutes > 59 || seconds > 59) return TimeSpan::zero();
    const int64_t total = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    return TimeSpan(total * 10000);
}

bool JsonTimeSpan::Read(const JsonValue& raw, TimeSpan& value, std::string& error) {
    std::string text;
    if (!JsonConvert::ToText(raw, text, error)) return false;
    value = ToValue(text);
    return true;
}

TimeSpan JsonTimeSpan::Get(const JsonObject* object, std::string_view key) {
    const JsonValue* raw = object ? object->Find(key) : nullptr;
    TimeSpan value{};
    std::string error;
    if (!raw || !Read(*raw, value, error)) return TimeSpan::zero();
    return value;
}

}  // namespace Quorvik::Engine
