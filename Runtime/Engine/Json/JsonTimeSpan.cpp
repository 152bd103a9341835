/*
 * Converts spans to text and back through DateUtils, dropping the sign when writing and refusing
 * it when reading, so minus five seconds comes back as plus five.
 */
#include "Runtime/Engine/Json/JsonTimeSpan.h"

#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

// The clock's span text (DateUtils) without its sign, both ways.
std::string JsonTimeSpan::ToObject(TimeSpan value) {
    std::string text = DateUtils::StringFromTimespan(value);
    if (!text.empty() && text.front() == '-') text.erase(0, 1);
    return text;
}

TimeSpan JsonTimeSpan::ToValue(std::string_view text) {
    // A sign is never written, so signed text is not this form and gives zero.
    if (!text.empty() && text.front() == '-') return TimeSpan::zero();
    TimeSpan span;
    bool overflow = false;
    if (DateUtils::TimespanFromString(text, span, overflow)) return span;
    // Only an overflow is logged; other malformed text becomes zero silently.
    if (overflow && ValueLog::HasSink()) ValueLog::Warning("JsonTimeSpan", "Span out of range:<" + std::string(text) + ">");
    return TimeSpan::zero();
}

bool JsonTimeSpan::Read(const JsonValue& raw, TimeSpan& value, std::string& error) {
    std::string text;
    if (!JsonConvert::ToText(raw, text, error)) return false;
    // Text that is no span still counts as read, with zero stored.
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
