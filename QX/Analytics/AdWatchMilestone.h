#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QX/Analytics/AffectedAnalytics.h"

namespace QX::Analytics {

// An authored lifetime watch count that sends a milestone event.
struct AdWatchMilestone {
    Analytics::AffectedAnalytics AffectedAnalytics = Analytics::AffectedAnalytics::Nothing;
    int32_t WatchCount = 0;
    std::optional<std::string> AdjustToken;
};

}  // namespace QX::Analytics
