#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// Dates: stored as standard Base64 of the UTF-8 UTC text "yyyy-MM-ddTHH:mm:ss.fffZ"; read from
// any of the accepted date forms, the minimum date when the text does not read.
class JsonDateTime : public JsonConverter<JsonDateTime, DateTime> {
public:
    static bool Read(const JsonValue& raw, DateTime& value, std::string& error);
    static JsonValue Write(const DateTime& value) { return JsonValue(ToObject(value)); }

    // 1 January of year 1, 00:00:00 UTC.
    static DateTime MinValue();
    static std::string ToObject(const DateTime& value);
    static DateTime ToValue(std::string_view text);

    // The clock's date text and reader (DateUtils): a date is written as UTC, a text without a
    // zone reads as local time.
    static std::string StringFromDatetime(const DateTime& value);
    static bool DatetimeFromString(std::string_view text, DateTime& value);
};

}  // namespace Quorvik::Engine
