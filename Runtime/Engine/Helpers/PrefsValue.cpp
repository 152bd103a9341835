/*
 * Builds the log text of a tick-counted time span: a sign if negative, days if there are some,
 * padded hours, minutes and seconds, then a seven-digit fraction if it is not zero.
 */
#include "Runtime/Engine/Helpers/PrefsValue.h"

#include <cstdio>

namespace Quorvik::Engine::PrefsValueText {

std::string Of(TimeSpan v) {
    int64_t ticks = v.count();
    std::string out;
    // Negating after the cast to unsigned keeps the lowest int64_t in range, where negating the
    // signed count would overflow.
    uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    if (ticks < 0) out += '-';
    constexpr uint64_t kTicksPerSecond = 10000000;
    const uint64_t fraction = magnitude % kTicksPerSecond;
    uint64_t seconds = magnitude / kTicksPerSecond;
    // 90000 seconds split into 1 day and 3600 seconds, printed as 1.01:00:00.
    const uint64_t days = seconds / 86400;
    seconds %= 86400;
    char buffer[64];
    if (days > 0) out += std::to_string(days) + ".";
    std::snprintf(buffer, sizeof(buffer), "%02u:%02u:%02u", static_cast<unsigned>(seconds / 3600),
                  static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60));
    out += buffer;
    if (fraction > 0) {
        std::snprintf(buffer, sizeof(buffer), ".%07u", static_cast<unsigned>(fraction));
        out += buffer;
    }
    return out;
}

}  // namespace Quorvik::Engine::PrefsValueText
