/*
 * Keeps an event definition as it was authored and trims it on reading. The constructor and the
 * public fields leave surrounding blanks in place, while EventName, GetAdjustToken and ToString
 * give trimmed text.
 */
#include "QX/Analytics/AnalyticEvent.h"

#include <utility>

namespace QX::Analytics {

namespace {
std::string Trim(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const auto begin = text.find_first_not_of(space);
    if (begin == std::string::npos) return {};
    // For " ab " begin is 1 and the last non-blank is at 2, so the length is 2 - 1 + 1 = 2 and the
    // result is "ab".
    return text.substr(begin, text.find_last_not_of(space) - begin + 1);
}
}  // namespace

AnalyticEvent::AnalyticEvent(AffectedAnalytics affectedAnalytics, std::string eventName,
                             std::optional<std::string> adjustToken)
    : affectedAnalytics(affectedAnalytics), eventName(std::move(eventName)) {
    if (adjustToken && !adjustToken->empty()) this->adjustToken = std::move(adjustToken);
}

std::string AnalyticEvent::EventName() const { return Trim(eventName); }

std::optional<std::string> AnalyticEvent::GetAdjustToken() const {
    if (!adjustToken) return std::nullopt;
    // Can return empty text, because the constructor's test for empty lets a token of blanks
    // through.
    return Trim(*adjustToken);
}

std::string AnalyticEvent::ToString() const {
    const auto token = GetAdjustToken();
    return "event=" + EventName() + ", token=" + (token ? *token : std::string("null")) +
           ", target=" + Analytics::ToString(affectedAnalytics);
}

}  // namespace QX::Analytics
