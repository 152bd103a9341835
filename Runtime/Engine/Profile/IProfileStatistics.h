#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

// The statistics section of a profile: sessions and their play times.
class IProfileStatistics {
public:
    virtual ~IProfileStatistics() = default;
    virtual int32_t CountSessions() const = 0;
    virtual TimeSpan TimeSessionsOffline() const = 0;
    virtual TimeSpan TimeSessionsOnline() const = 0;
    virtual TimeSpan TimeSessions() const { return TimeSessionsOffline() + TimeSessionsOnline(); }
    // Once per launch of the profile.
    virtual void LaunchSession(DateTime date) = 0;
};

}  // namespace Quorvik::Engine
