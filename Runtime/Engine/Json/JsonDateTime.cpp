/*
 * Converts dates to and from a Base64 string held in a JSON value. Writing formats the date as
 * text and encodes its UTF-8 bytes; reading undoes those steps in reverse. Read fails only when
 * the raw value is not text: a text that does not decode or parse still ends in a date.
 */
#include "Runtime/Engine/Json/JsonDateTime.h"

#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Values/DataUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

DateTime JsonDateTime::MinValue() { return DateUtils::MinValue; }

std::string JsonDateTime::StringFromDatetime(const DateTime& value) { return DateUtils::StringFromDatetime(value); }

bool JsonDateTime::DatetimeFromString(std::string_view text, DateTime& value) {
    return DateUtils::DatetimeFromString(text, value);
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
    // The result is not checked: after a failed decode the text is empty and takes this same path.
    DatetimeFromString(text, value);
    return value;
}

bool JsonDateTime::Read(const JsonValue& raw, DateTime& value, std::string& error) {
    std::string text;
    // A null, and so a key that GetValue does not find, passes here as empty text.
    if (!JsonConvert::ToText(raw, text, error)) return false;
    value = ToValue(text);
    return true;
}

}  // namespace Quorvik::Engine
