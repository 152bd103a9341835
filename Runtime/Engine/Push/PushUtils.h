#pragma once

#include <string>
#include <utility>

#include "Runtime/Engine/Push/PushDate.h"

namespace Quorvik::Engine {

// Push time texts: "H:MM" (the next occurrence) or "H:MM|D" (D days ahead).
class PushUtils {
public:
    static constexpr const char* Sender = "PushUtils";
    // The farthest day count a push time may name: a year ahead.
    static constexpr int32_t MaxDays = 365;

    // PushDate::Zero when the text does not parse.
    static PushDate ExtParsePushDate(const std::string& line);
    static bool ExtTryParsePushDate(const std::string& line, PushDate& date);
    static bool ExtTryParsePushDate(const std::pair<std::string, std::string>& timeDay, PushDate& date);
    // An hour outside 0..23 or a minute outside 0..59 is refused as unparsable: (12, 0), false
    // and, unless silent, the warning.
    static bool ExtTryParse24Hours(const std::string& line, std::pair<int32_t, int32_t>& time, bool silent);
};

}  // namespace Quorvik::Engine
