/*
 * Converts enumeration fields, reading a string as a member name and anything else as a number.
 * The keyed and list members inherited from JsonConverter call Read and Write.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonConverter.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

// Enumeration fields of the plain serializer: written as their number; a number or a member name
// reads.
template <NamedEnum T>
class JsonEnum : public JsonConverter<JsonEnum<T>, T> {
public:
    static bool Read(const JsonValue& raw, T& value, std::string& error) {
        if (const std::string* text = raw.AsString()) {
            // A string is settled here: one that TryParse rejects is an error and never reaches
            // the numeric conversion.
            if (EnumUtils::TryParse(*text, value)) return true;
            error = "Can't convert <" + *text + "> to an enumeration";
            return false;
        }
        int64_t number = 0;
        if (!JsonConvert::ToInt64(raw, number, error)) return false;
        using U = std::underlying_type_t<T>;
        // The cast below would wrap without this check: with uint8_t underneath, 256 would become
        // 0. A number within the range passes even if no member has it.
        if (number < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
            number > static_cast<int64_t>(std::numeric_limits<U>::max())) {
            error = "Enumeration value out of range <" + std::to_string(number) + ">";
            return false;
        }
        value = static_cast<T>(static_cast<U>(number));
        return true;
    }
    static JsonValue Write(const T& value) { return JsonValue(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value))); }
};

}  // namespace Quorvik::Engine
