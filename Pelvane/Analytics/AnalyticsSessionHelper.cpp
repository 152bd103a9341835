/*
 * Decides from stored times whether a return to the app continues the session or begins a new one.
 * While frames run, OnUpdate keeps overwriting the end time, so after a kill the last stamp tells
 * when the app was last alive. CheckForSessionRestart compares that stamp with the clock, logs
 * either an end and a start or a resumption, and stamps again. Numbers and lengths are read back
 * from the preferences while logging, so the order of writes and events matters.
 */
#include "Pelvane/Analytics/AnalyticsSessionHelper.h"

#include <algorithm>
#include <chrono>

#include "Pelvane/Analytics/Analytics.h"
#include "Pelvane/Core/AppLifecycleHelper.h"
#include "Pelvane/Core/MemoryPlugin.h"
#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/SDKCore.h"
#include "Pelvane/Core/Storage.h"
#include "Pelvane/Core/StorageContainer.h"
#include "Runtime/Engine/Date/DateGlobal.h"

namespace Pelvane::Analytics {
namespace {

using DateTime = AnalyticsSessionHelper::DateTime;

DateTime Now() { return Quorvik::Engine::DateGlobal::DeviceUtc(); }

// MinValue is the fallback that SessionStartTime and SessionEndTime pass, so an absent and an
// unreadable time look the same here.
bool Read(DateTime time) { return time != PlayerPrefsEx::MinValue(); }

double Seconds(Quorvik::Engine::TimeSpan span) { return std::chrono::duration<double>(span).count(); }

// Seconds from `from` to `to`; none when either did not read or the clock went back.
std::optional<double> Span(DateTime from, DateTime to) {
    if (!Read(from) || !Read(to) || to < from) return std::nullopt;
    return Seconds(to - from);
}

}  // namespace

// The handlers added in Init capture `this`, so they must not outlive the object.
AnalyticsSessionHelper::~AnalyticsSessionHelper() {
    if (AppLifecycleHelper* helper = lifecycle.get()) {
        helper->OnApplicationPauseEvent.Remove(pauseHandle);
        helper->OnUpdate.Remove(updateHandle);
    }
}

DateTime AnalyticsSessionHelper::SessionStartTime() const {
    return PlayerPrefsEx::GetDateTime(SessionStartTimePrefsKey, PlayerPrefsEx::MinValue());
}

DateTime AnalyticsSessionHelper::SessionEndTime() const {
    return PlayerPrefsEx::GetDateTime(SessionEndTimePrefsKey, PlayerPrefsEx::MinValue());
}

void AnalyticsSessionHelper::Init() {
    AppLifecycleHelper* helper = SDKCore::LifecycleHelper();
    // A second Init with the same helper must not subscribe again: each frame would count twice
    // and the first handles would be lost.
    if (helper == nullptr || lifecycle.get() == helper) return;
    lifecycle = Vantor::Ref<AppLifecycleHelper>(helper);
    pauseHandle = helper->OnApplicationPauseEvent.Add(
        [this](bool paused, float duration) { OnApplicationPause(paused, duration); });
    updateHandle = helper->OnUpdate.Add([this](float seconds) { OnUpdate(seconds); });
}

void AnalyticsSessionHelper::OnApplicationPause(bool paused, float) {
    if (paused) {
        // The check waits for the return; a resume signal with no pause before it does nothing.
        appWasPaused = true;
    } else if (appWasPaused) {
        CheckForSessionRestart(false);
        appWasPaused = false;
    }
}

void AnalyticsSessionHelper::OnUpdate(float seconds) {
    sessionDelta -= seconds;
    if (sessionDelta <= 0.0f) {
        // Adds a second instead of setting one, so the overshoot of a frame carries over and the
        // stamps keep to one a second on average. The countdown starts at 0, so the first frame
        // stamps at once.
        sessionDelta += 1.0f;
        UpdateSessionTime();
    }
}

void AnalyticsSessionHelper::UpdateSessionTime() { PlayerPrefsEx::SetDateTime(SessionEndTimePrefsKey, Now()); }

void AnalyticsSessionHelper::CheckForSessionRestart(bool freshStart) {
    // No end time means no session was ever stamped: one starts without a "Session_End". The stamp
    // that follows makes later checks take the path below.
    if (!SessionEndTimeExists()) {
        LogSessionStart(freshStart);
        UpdateSessionTime();
        Vantor::Prefs::Save();
        return;
    }
    // Must be read before UpdateSessionTime overwrites it, or the break would always be about 0.
    const DateTime end = SessionEndTime();
    const DateTime now = Now();
    // An end that did not read is as long ago as the zero time: the session is over.
    double breakLength = Read(end) ? Seconds(now - end) : static_cast<double>(SessionTimeout) + 1.0;
    // A clock set back gives a negative break; as 0 it resumes the session.
    if (breakLength < 0.0) breakLength = 0.0;
    // Strictly more: a break of exactly 300 s still resumes, 300.5 s ends the session.
    if (breakLength > static_cast<double>(SessionTimeout)) {
        // Taken now because LogSessionStart sets the stored breaks back to 0.
        const float breaks = SessionTotalBreakLength();
        const std::optional<double> duration = Span(SessionStartTime(), end);
        const double seconds = duration.value_or(0.0);
        JSON::Json payload = JSON::Json::object();
        payload["count"] = SessionNumber();
        // Milliseconds here, seconds in "session_length". A session stamped from 10:00 to 10:10
        // with 120 s of breaks gives a "time" of 600000 and a "session_length" of 480.
        payload["time"] = seconds * 1000.0;
        payload["session_length"] = std::max(0.0, seconds - static_cast<double>(breaks));
        // A session whose length is unknown adds nothing to the lifetime sums.
        if (duration) {
            // This sum includes the breaks; GetLifetimeSessionLength subtracts the other one, so
            // the two must grow together.
            Vantor::Prefs::SetFloat(LifetimeSessionLengthPrefsKey,
                                    LifetimeSessionLength() + static_cast<float>(seconds));
            Vantor::Prefs::SetFloat(LifetimeBreakLengthPrefsKey, LifetimeBreakLength() + breaks);
        }
        // Logged before LogSessionStart raises the number, so the event carries the ended
        // session's count. It is dated to the last stamp, not to the moment the end was noticed.
        LogEvent("Session_End", payload, Read(end) ? std::optional<DateTime>(end) : std::nullopt);
        if (analytics) analytics->SessionEnded.Raise();
        LogSessionStart(freshStart);
    } else {
        JSON::Json payload = JSON::Json::object();
        payload["state"] = freshStart ? "fresh" : "background";
        payload["break_length"] = breakLength;
        LogEvent("Session_Resume", payload);
        if (analytics) analytics->SessionResumed.Raise();
        // Breaks add up over the whole session, and only on a resumption; a break that ends the
        // session is in neither session's length.
        Vantor::Prefs::SetFloat(SessionTotalBreakLengthPrefsKey,
                                SessionTotalBreakLength() + static_cast<float>(breakLength));
    }
    UpdateSessionTime();
    Vantor::Prefs::Save();
}

void AnalyticsSessionHelper::LogSessionStart(bool freshStart) {
    // Counts from 1, as an absent number reads as 0.
    const int32_t number = SessionNumber() + 1;
    Vantor::Prefs::SetInt(SessionNumberPrefsKey, number);
    PlayerPrefsEx::SetDateTime(SessionStartTimePrefsKey, Now());
    Vantor::Prefs::SetFloat(SessionTotalBreakLengthPrefsKey, 0.0f);
    // The number is kept before anything is logged: a kill from here on never reuses it.
    Vantor::Prefs::Save();
    JSON::Json payload = JSON::Json::object();
    payload["state"] = freshStart ? "fresh" : "background";
    payload["count"] = number;
    SetMemoryInfoToPayload(payload);
    LogEvent("Session_Start", payload);
    if (analytics) analytics->SessionStarted.Raise();
    // The first four sessions also get an event of their own, such as "SessionStart_3".
    if (std::find(SessionStartReportIndexes.begin(), SessionStartReportIndexes.end(), number) !=
            SessionStartReportIndexes.end() &&
        analytics)
        analytics->LogEvent("SessionStart_" + std::to_string(number));
    // Comes last, so whatever the SessionStarted handlers put into the session storage is cleared
    // too.
    Storage::Session().DeleteAll();
}

void AnalyticsSessionHelper::LogEvent(const std::string& eventName, const JSON::Json& payload,
                                      std::optional<DateTime> customTimestamp) {
    // Without a facade nothing is logged, yet the numbers, times and sums are still kept.
    if (!analytics) return;
    analytics->LogEvent(eventName, std::string("count"), std::to_string(SessionNumber()), std::nullopt,
                        analytics->LastShownScreenName, payload, customTimestamp);
}

void AnalyticsSessionHelper::SetMemoryInfoToPayload(JSON::Json& payload) {
    const MemoryInfo memory = MemoryPlugin::GetMemoryInfo();
    payload["memory_total"] = memory.TotalMemoryMb();
    payload["memory_available"] = memory.AvailableMemoryMb();
    payload["memory_is_low"] = memory.IsLowMemory;
}

float AnalyticsSessionHelper::GetSessionLength(bool includeBackgroundTime) const {
    if (!Vantor::Prefs::HasKey(SessionStartTimePrefsKey)) return 0.0f;
    float seconds = static_cast<float>(Span(SessionStartTime(), Now()).value_or(0.0));
    // With 600 s since the start and 120 s away this gives 480. The floor holds the result at 0
    // when the start could not be read but breaks are stored.
    if (!includeBackgroundTime) seconds = std::max(0.0f, seconds - SessionTotalBreakLength());
    return seconds;
}

float AnalyticsSessionHelper::GetLifetimeSessionLength(bool includeBackgroundTime) const {
    // The current part already comes without its breaks when they are unwanted, so only those of
    // ended sessions are left to subtract: 1000 s ended with 100 s of breaks, plus 50 s now, gives
    // 950.
    float seconds = LifetimeSessionLength() + GetSessionLength(includeBackgroundTime);
    if (!includeBackgroundTime) seconds -= LifetimeBreakLength();
    return seconds;
}

}  // namespace Pelvane::Analytics
