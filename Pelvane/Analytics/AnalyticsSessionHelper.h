#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Pelvane/Core/JSON.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Prefs/Prefs.h"

namespace Pelvane {
class AppLifecycleHelper;
}

namespace Pelvane::Analytics {

class Analytics;

// Divides the app's use into numbered sessions: a session ends once the app has been away
// (in the background or closed) for more than SessionTimeout seconds. Starts, resumptions and
// ends are logged through the facade with their lengths; the numbers and lengths live in the
// preferences store, and a start or end is saved at once, so a killed app never repeats a
// number. A length that cannot be known (an unreadable time, a clock moved back) counts as 0 s.
class AnalyticsSessionHelper {
public:
    using DateTime = Quorvik::Engine::DateTime;

    static constexpr const char* SessionStartTimePrefsKey = "PVS_SessionStartTime";
    static constexpr const char* SessionEndTimePrefsKey = "PVS_SessionEndTime";
    static constexpr const char* SessionNumberPrefsKey = "PVS_SessionNumber";
    static constexpr const char* SessionTotalBreakLengthPrefsKey = "PVS_Session_TotalBreakLength";
    static constexpr const char* LifetimeSessionLengthPrefsKey = "PVS_Session_LifetimeSessionLength";
    static constexpr const char* LifetimeBreakLengthPrefsKey = "PVS_Session_LifetimeBreakLength";
    static constexpr int64_t SessionTimeout = 300;
    static constexpr std::array<int32_t, 4> SessionStartReportIndexes{1, 2, 3, 4};

    explicit AnalyticsSessionHelper(Analytics* analytics = nullptr) : analytics(analytics) {}
    virtual ~AnalyticsSessionHelper();
    AnalyticsSessionHelper(const AnalyticsSessionHelper&) = delete;
    AnalyticsSessionHelper& operator=(const AnalyticsSessionHelper&) = delete;

    // Takes the pause and frame events of the SDK's lifecycle helper.
    void Init();
    // A new session or the current one resumed; true at the facade's start, false on a return
    // from the background.
    void CheckForSessionRestart(bool freshStart);

    int32_t SessionNumber() const { return Vantor::Prefs::GetInt(SessionNumberPrefsKey, 0); }
    // The zero time when absent or unreadable.
    DateTime SessionStartTime() const;
    DateTime SessionEndTime() const;
    bool SessionEndTimeExists() const { return Vantor::Prefs::HasKey(SessionEndTimePrefsKey); }
    float SessionTotalBreakLength() const { return Vantor::Prefs::GetFloat(SessionTotalBreakLengthPrefsKey, 0.0f); }
    float LifetimeSessionLength() const { return Vantor::Prefs::GetFloat(LifetimeSessionLengthPrefsKey, 0.0f); }
    float LifetimeBreakLength() const { return Vantor::Prefs::GetFloat(LifetimeBreakLengthPrefsKey, 0.0f); }

    // Seconds since the session began, less the time away unless includeBackgroundTime; 0
    // while no session has begun or its start cannot be read.
    float GetSessionLength(bool includeBackgroundTime) const;
    // The ended sessions' lengths plus the current one, less their time away unless
    // includeBackgroundTime.
    float GetLifetimeSessionLength(bool includeBackgroundTime) const;

    // "memory_total", "memory_available" (whole MiB) and "memory_is_low" of the device.
    static void SetMemoryInfoToPayload(JSON::Json& payload);

protected:
    // The pause handler: a return after a pause checks for a new session.
    virtual void OnApplicationPause(bool paused, float pauseDuration);
    // The alive stamp: the end time follows the app about once a second.
    void OnUpdate(float seconds);

private:
    void LogSessionStart(bool freshStart);
    void LogEvent(const std::string& eventName, const JSON::Json& payload,
                  std::optional<DateTime> customTimestamp = std::nullopt);
    void UpdateSessionTime();

    Analytics* analytics;
    bool appWasPaused = false;
    float sessionDelta = 0.0f;
    Vantor::Ref<AppLifecycleHelper> lifecycle;
    Vantor::EventHandle pauseHandle{};
    Vantor::EventHandle updateHandle{};
};

}  // namespace Pelvane::Analytics
