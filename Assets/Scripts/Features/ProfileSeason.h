#pragma once

#include <cstdint>
#include <string>

// One season event of the seasons section. Until seasons are built no season is open,
// available or won.
class ProfileSeason {
public:
    virtual ~ProfileSeason() = default;

    const std::string& Identifier() const { return identifier; }
    virtual bool IsAvailable() const { return false; }
    virtual bool IsWin() const { return false; }
    virtual bool HasAvailableRewards() const { return false; }
    virtual bool IsLeaderboardOpen() const { return false; }

    std::string identifier;
    bool open = false;
    // The season points collected so far.
    int32_t progress = 0;
};
