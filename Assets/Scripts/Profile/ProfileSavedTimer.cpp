/*
 * Rebuilds a saved timer with a wait no longer than the configured one, keeping its begin time and
 * logging when the result differs from what was saved.
 */
#include "Assets/Scripts/Profile/ProfileSavedTimer.h"

#include <algorithm>
#include <chrono>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Profile {

using namespace Quorvik::Engine;

TimeTable SavedTimer(const TimeTable& saved, TimeSpan configured, const std::string& owner, const std::string& what,
                     const std::string& limit) {
    // Shortens but never lengthens: with 3600 s configured, a saved 7200 s becomes 3600 s and a
    // saved 600 s stays.
    const TimeSpan interval = configured > TimeSpan::zero() ? std::min(saved.Interval(), configured) : saved.Interval();
    const TimeTable timer(saved.Begin(), interval, saved.Pass());
    if (timer != saved)
        if (auto* log = Dev::Log())
            log->Warning(owner, "Saved " + what + " out of range for the " + limit + " of " +
                                    std::to_string(std::chrono::duration_cast<std::chrono::seconds>(configured).count()) +
                                    " s, cut to it");
    return timer;
}

}  // namespace Profile
