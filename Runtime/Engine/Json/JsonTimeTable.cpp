/*
 * Keeps a schedule as JSON object text inside a string value. Writing builds that text by hand,
 * and reading gets the object from JsonKeyedText and passes its three spans to
 * TimeTable::Schedule. ToValue wraps its text in a value and uses Read, so both follow the same
 * rules.
 */
#include "Runtime/Engine/Json/JsonTimeTable.h"

#include "Runtime/Engine/Json/JsonKeyedText.h"
#include "Runtime/Engine/Json/JsonTimeSpan.h"
#include "Runtime/Engine/Json/JsonUtils.h"

namespace Quorvik::Engine {

namespace {

// A missing object or key succeeds with a zero span; only a present value that JsonTimeSpan cannot
// read fails.
bool Span(const JsonObject* object, const char* key, TimeSpan& span, std::string& error) {
    span = TimeSpan::zero();
    const JsonValue* raw = object ? object->Find(key) : nullptr;
    return !raw || JsonTimeSpan::Read(*raw, span, error);
}

}  // namespace

bool JsonTimeTable::Read(const JsonValue& raw, TimeTable& value, std::string& error) {
    std::shared_ptr<JsonObject> object;
    if (!JsonKeyedText::ReadObject(raw, object, error)) return false;
    TimeSpan begin{}, interval{}, pass{};
    if (!Span(object.get(), TimeTable::JsonBegin, begin, error) || !Span(object.get(), TimeTable::JsonInterval, interval, error) ||
        !Span(object.get(), TimeTable::JsonPass, pass, error))
        return false;
    // Assigned only after all three spans have read, so a failure leaves the caller's schedule as
    // it was.
    value = TimeTable::Schedule(begin, interval, pass);
    return true;
}

JsonValue JsonTimeTable::Write(const TimeTable& value) { return JsonValue(ToObject(value)); }

std::string JsonTimeTable::ToObject(const TimeTable& value) {
    // The text JsonKeyedText::WriteObject gives the object of the three spans, written straight:
    // every board and timer of a profile has one.
    std::string text;
    text.reserve(96);
    const std::pair<const char*, TimeSpan> spans[] = {
        {TimeTable::JsonBegin, value.begin}, {TimeTable::JsonInterval, value.interval}, {TimeTable::JsonPass, value.pass}};
    // The first separator is the opening brace and the later ones are commas, so the loop needs no
    // test for its first pair.
    char separator = '{';
    for (const auto& [key, span] : spans) {
        text += separator;
        separator = ',';
        JsonUtils::Json::Serializer::AppendString(text, key);
        text += ':';
        JsonUtils::Json::Serializer::AppendString(text, JsonTimeSpan::ToObject(span));
    }
    text += '}';
    return text;
}

TimeTable JsonTimeTable::ToValue(std::string_view text) {
    TimeTable value;
    std::string error;
    if (!Read(JsonValue(text), value, error)) return TimeTable();
    return value;
}

}  // namespace Quorvik::Engine
