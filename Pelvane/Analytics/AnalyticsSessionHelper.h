#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Prefs/Prefs.h"

namespace Pelvane::Analytics {

// The analytics sessions. So far it reads what the stored session keys hold: the session
// number and the lengths of the current session and of all sessions.
class AnalyticsSessionHelper {
public:
    static constexpr const char* SessionStartTimePrefsKey = "PVS_SessionStartTime";
    static constexpr const char* SessionEndTimePrefsKey = "PVS_SessionEndTime";
    static constexpr const char* SessionNumberPrefsKey = "PVS_SessionNumber";
    static constexpr const char* SessionTotalBreakLengthPrefsKey = "PVS_Session_TotalBreakLength";
    static constexpr const char* LifetimeSessionLengthPrefsKey = "PVS_Session_LifetimeSessionLength";
    static constexpr const char* LifetimeBreakLengthPrefsKey = "PVS_Session_LifetimeBreakLength";
    static constexpr int64_t SessionTimeout = 300;

    int32_t SessionNumber() const { return Vantor::Prefs::GetInt(SessionNumberPrefsKey, 0); }
    // The zero time when absent or unreadable.
    Quorvik::Engine::DateTime SessionStartTime() const;
    float SessionTotalBreakLength() const { return Vantor::Prefs::GetFloat(SessionTotalBreakLengthPrefsKey, 0.0f); }
    float LifetimeSessionLength() const { return Vantor::Prefs::GetFloat(LifetimeSessionLengthPrefsKey, 0.0f); }
    float LifetimeBreakLength() const { return Vantor::Prefs::GetFloat(LifetimeBreakLengthPrefsKey, 0.0f); }

    // Seconds since the session began, less the time away unless includeBackgroundTime; 0
    // while no session has begun.
    float GetSessionLength(bool includeBackgroundTime) const;
    // The ended sessions' lengths plus the current one, less their time away unless
    // includeBackgroundTime.
    float GetLifetimeSessionLength(bool includeBackgroundTime) const;
};

}  // namespace Pelvane::Analytics
