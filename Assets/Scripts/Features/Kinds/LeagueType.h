#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// The leaderboard's leagues, lowest first; saved by member name.
enum class LeagueType : int32_t { Bronze = 0, Silver = 1, Golden = 2, Crystal = 3, Legend = 4 };

template <>
struct Quorvik::Engine::EnumNames<LeagueType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<LeagueType> Members[] = {{LeagueType::Bronze, "Bronze"},
                                                         {LeagueType::Silver, "Silver"},
                                                         {LeagueType::Golden, "Golden"},
                                                         {LeagueType::Crystal, "Crystal"},
                                                         {LeagueType::Legend, "Legend"}};
};

class LeagueTypeExtension {
public:
    // One league up, Legend staying; Bronze for a value that is no league.
    static LeagueType Next(LeagueType type) {
        const auto value = static_cast<int32_t>(type);
        if (value < 0 || value > 4) return LeagueType::Bronze;
        return static_cast<LeagueType>(value == 4 ? 4 : value + 1);
    }
    // One league down, Bronze staying; Bronze for a value that is no league.
    static LeagueType Previous(LeagueType type) {
        const auto value = static_cast<int32_t>(type);
        if (value < 1 || value > 4) return LeagueType::Bronze;
        return static_cast<LeagueType>(value - 1);
    }
};
