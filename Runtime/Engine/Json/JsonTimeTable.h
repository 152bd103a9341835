#pragma once

#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConverter.h"
#include "Runtime/Engine/Values/TimeTable.h"

namespace Quorvik::Engine {

// Schedules: stored as a text holding {"begin","interval","pass"}, each a time span text.
class JsonTimeTable : public JsonConverter<JsonTimeTable, TimeTable> {
public:
    static bool Read(const JsonValue& raw, TimeTable& value, std::string& error);
    static JsonValue Write(const TimeTable& value);

    static std::string ToObject(const TimeTable& value);
    // A zero schedule when the text does not read.
    static TimeTable ToValue(std::string_view text);
};

}  // namespace Quorvik::Engine
