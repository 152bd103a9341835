#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QX/Analytics/AffectedAnalytics.h"

namespace QX::Analytics {

// An authored "level reached" entry: the level number that sends it and where it goes.
struct LevelReachedData {
    Analytics::AffectedAnalytics affectedAnalytics = Analytics::AffectedAnalytics::Nothing;
    int32_t levelIndex = 0;
    std::optional<std::string> adjustToken;

    Analytics::AffectedAnalytics AffectedAnalytics() const { return affectedAnalytics; }
    int32_t LevelIndex() const { return levelIndex; }
    const std::optional<std::string>& AdjustToken() const { return adjustToken; }
};

}  // namespace QX::Analytics
