/*
 * Turns facts known at start-up into analytics events, each behind its own condition: first start,
 * changed app version, Android, or a referrer not logged yet. The first two conditions are read
 * from SDKCore::Stats(). The Android texts, apart from the referrer, go through
 * LogEventWithTrigger, which parses them and adds what set them off. What the two coroutines log
 * after their wait goes through the SDK's current facade, not the one passed in.
 */
#include "Pelvane/Analytics/AnalyticsExtensions.h"

#include "Pelvane/Analytics/Analytics.h"
#include "Pelvane/Core/AndroidBridge.h"
#include "Pelvane/Core/IDFAHelper.h"
#include "Pelvane/Core/NativeAndroidData.h"
#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/SDKCore.h"
#include "Pelvane/Core/SDKStats.h"
#include "Pelvane/Core/StartupTime.h"
#include "Pelvane/Logs/Logs.h"
#include "Vantor/Frame/Time.h"

namespace Pelvane::Analytics {
namespace {

// Any difference counts, so going back to a lower version is an update too.
bool Updated() { return SDKCore::Stats().PrevAppVersion != SDKCore::Stats().AppVersion(); }

bool FirstOrUpdated() { return SDKCore::Stats().FirstStartup() || Updated(); }

// A JSON object text as a text-to-value map; none for anything else.
std::optional<JSON::Json> ParseObject(const std::string& text) {
    // The null default makes unparsable text fail the object test below, just as an array or a
    // number does.
    JSON::Json payload = JSON::DeserializeWithExplicitDefaultValue<JSON::Json>(text, JSON::Json());
    if (!payload.is_object()) return std::nullopt;
    return payload;
}

}  // namespace

void AnalyticsExtensions::LogStartupTime(Analytics& analytics) {
    if (!StartupTime::Initialized()) return;
    // Seconds to whole milliseconds, the fraction cut off: 1.2345 s becomes 1234.
    const auto vantor = static_cast<int64_t>(Vantor::Time::realtimeSinceStartupAsDouble() * 1000.0);
    analytics.LogEvent(SDKCore::Stats().FirstStartup() ? "App_Start_Time_First" : "App_Start_Time",
                       JSON::Json{{"time", StartupTime::GetTimeFromStartup()},
                                  {"vantor", vantor},
                                  {"sysctl", StartupTime::GetTimeFromStartupSysctl()}});
}

void AnalyticsExtensions::LogIfAppFirstStartup(Analytics& analytics) {
    if (SDKCore::Stats().FirstStartup()) analytics.LogEvent("App_First_Open");
}

Vantor::Task<void> AnalyticsExtensions::LogAdTrackingStatus(Analytics& analytics) {
    if (!SDKCore::Stats().FirstStartup()) co_return;
    // The coroutine may resume long after the caller has gone on, so `analytics` is not used past
    // this point.
    const std::string idfa = co_await IDFAHelper::GetAsync();
    // An empty answer and the all-zero identifier both count as limited tracking.
    const bool limited = idfa.empty() || idfa == IDFAPlugin::ZeroIDFA;
    SDKCore::Analytics().LogEvent(limited ? "LAT" : "NOT_LAT", JSON::Json::object());
    (void)analytics;
}

void AnalyticsExtensions::LogIfAppUpdated(Analytics& analytics) {
    if (!Updated()) return;
    const auto& stats = SDKCore::Stats();
    analytics.LogEvent("App_Update", std::string("to"), stats.AppVersion(), analytics.GameType, std::string("App_Start"),
                       JSON::Json{{"from", stats.PrevAppVersion}, {"to", stats.AppVersion()}});
}

bool AnalyticsExtensions::InstallReferrerDataWasLogged() {
    return PlayerPrefsEx::GetBool(InstallReferrerDataWasLoggedPrefsKey, false);
}

// Two parts with different rhythms: the three install texts are logged on a first or updated start
// only, while the referrer is tried at each start until its flag is set.
Vantor::Task<void> AnalyticsExtensions::LogAndroidInstallData(Analytics& analytics) {
    if (!AndroidBridge::IsAndroid()) co_return;
    if (FirstOrUpdated()) {
        // A missing text becomes "", which LogEventWithTrigger drops without logging.
        LogEventWithTrigger(analytics, "InstallSourceInfo", NativeAndroidData::GetInstallSourceData().value_or(""));
        LogEventWithTrigger(analytics, "GP_Init", NativeAndroidData::GetPlayStoreAvailableData().value_or(""));
        LogEventWithTrigger(analytics, "PackageInfo_Android", NativeAndroidData::GetDeviceInstallData().value_or(""));
    }
    if (InstallReferrerDataWasLogged()) co_return;
    // Asked at every start until one answer has been logged.
    const std::string referrer = co_await NativeAndroidData::RequestInstallReferrerData();
    // No answer leaves the flag unset, so the next start asks again.
    if (referrer.empty()) co_return;
    const std::optional<JSON::Json> payload = ParseObject(referrer);
    if (!payload) {
        if (auto* sink = Logging::Logs::Warning())
            sink->Log("[PVSSDK][InstallData] Install referrer is not a JSON object, asked again at the next start");
        co_return;
    }
    // The facade as it is now: the start that asked may have gone meanwhile.
    SDKCore::Analytics().LogEvent("GP_Install_Referrer", *payload);
    // Set only after the event was handed over: a kill between the two repeats the event at a
    // later start instead of losing it.
    PlayerPrefsEx::SetBool(InstallReferrerDataWasLoggedPrefsKey, true);
    (void)analytics;
}

void AnalyticsExtensions::LogAndroidCarrierData(Analytics& analytics) {
    if (AndroidBridge::IsAndroid() && FirstOrUpdated())
        LogEventWithTrigger(analytics, "CarrierInfo", NativeAndroidData::GetCarrierData().value_or(""));
}

void AnalyticsExtensions::LogAndroidDeviceData(Analytics& analytics) {
    if (AndroidBridge::IsAndroid() && FirstOrUpdated())
        LogEventWithTrigger(analytics, "DeviceInfo", NativeAndroidData::GetDeviceData().value_or(""));
}

// On a first start, {"a":1} is logged as {"a":1,"trigger":"firstopen"}. A text that is not empty
// but no JSON object still logs the event, with "trigger" alone.
void AnalyticsExtensions::LogEventWithTrigger(Analytics& analytics, const std::string& eventName,
                                              const std::string& payloadJson) {
    if (payloadJson.empty()) return;
    JSON::Json payload = ParseObject(payloadJson).value_or(JSON::Json::object());
    // Replaces a "trigger" the text may already hold. Anything but a first start is called
    // "update", so callers must check FirstOrUpdated() beforehand, as those above do.
    payload["trigger"] = SDKCore::Stats().FirstStartup() ? "firstopen" : "update";
    analytics.LogEvent(eventName, payload);
}

}  // namespace Pelvane::Analytics
