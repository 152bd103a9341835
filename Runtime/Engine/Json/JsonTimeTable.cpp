#include "Runtime/Engine/Json/JsonTimeTable.h"

#include "Runtime/Engine/Json/JsonKeyedText.h"
#include "Runtime/Engine/Json/JsonTimeSpan.h"

namespace Quorvik::Engine {

namespace {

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
    value = TimeTable::Schedule(begin, interval, pass);
    return true;
}

JsonValue JsonTimeTable::Write(const TimeTable& value) { return JsonValue(ToObject(value)); }

std::string JsonTimeTable::ToObject(const TimeTable& value) {
    JsonObject object;
    object.Set(TimeTable::JsonBegin, JsonTimeSpan::ToObject(value.begin));
    object.Set(TimeTable::JsonInterval, JsonTimeSpan::ToObject(value.interval));
    object.Set(TimeTable::JsonPass, JsonTimeSpan::ToObject(value.pass));
    return *JsonKeyedText::WriteObject(object).AsString();
}

TimeTable JsonTimeTable::ToValue(std::string_view text) {
    TimeTable value;
    std::string error;
    if (!Read(JsonValue(text), value, error)) return TimeTable();
    return value;
}

}  // namespace Quorvik::Engine
