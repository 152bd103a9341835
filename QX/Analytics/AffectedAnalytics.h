#pragma once

#include <cstdint>
#include <string>

namespace QX::Analytics {

// The services an event definition goes to; only Firebase and Adjust have trackers.
enum class AffectedAnalytics : int32_t {
    Nothing = 0,
    Firebase = 1,
    Adjust = 2,
    AppMetrica = 4,
    ByteBrew = 8,
    Vantor = 16,
    Everything = -1,
};

constexpr AffectedAnalytics operator|(AffectedAnalytics a, AffectedAnalytics b) {
    return static_cast<AffectedAnalytics>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(AffectedAnalytics value, AffectedAnalytics flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}
// "Nothing", "Everything", or the member names joined by ", ".
std::string ToString(AffectedAnalytics value);

}  // namespace QX::Analytics
