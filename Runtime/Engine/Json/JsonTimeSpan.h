#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// Time spans: stored as the text "d:hh:mm:ss.fff" of their magnitude (below a millisecond cut
// off, the sign not written); read back only from exactly that form, otherwise as zero.
class JsonTimeSpan : public JsonConverter<JsonTimeSpan, TimeSpan> {
public:
    static bool Read(const JsonValue& raw, TimeSpan& value, std::string& error);
    static JsonValue Write(const TimeSpan& value) { return JsonValue(ToObject(value)); }

    static std::string ToObject(TimeSpan value);
    static TimeSpan ToValue(std::string_view text);
    // A zero span for an absent key or a value that does not read.
    static TimeSpan Get(const JsonObject* object, std::string_view key);
    static void Set(JsonObject& object, std::string key, TimeSpan value) { SetValue(object, std::move(key), value); }
};

}  // namespace Quorvik::Engine
