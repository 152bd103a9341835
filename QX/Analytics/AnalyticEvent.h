#pragma once

#include <optional>
#include <string>

#include "QX/Analytics/AffectedAnalytics.h"

namespace QX::Analytics {

// An authored event definition: its services, its name and its attribution token.
class AnalyticEvent {
public:
    AnalyticEvent() = default;
    // The token is kept only when it is not null or empty.
    AnalyticEvent(AffectedAnalytics affectedAnalytics, std::string eventName, std::optional<std::string> adjustToken);

    AffectedAnalytics affectedAnalytics = AffectedAnalytics::Nothing;
    std::string eventName;
    std::optional<std::string> adjustToken;

    // Trimmed of surrounding white space.
    std::string EventName() const;
    std::optional<std::string> GetAdjustToken() const;
    // "event=NAME, token=TOKEN|null, target=FLAGS".
    std::string ToString() const;
};

}  // namespace QX::Analytics
