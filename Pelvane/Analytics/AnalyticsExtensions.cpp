#include "Pelvane/Analytics/AnalyticsExtensions.h"

#include "Pelvane/Analytics/Analytics.h"
#include "Pelvane/IDFAHelper.h"
#include "Pelvane/SDK.h"
#include "Pelvane/SDKStats.h"
#include "Pelvane/StartupTime.h"
#include "Vantor/Frame/Time.h"

namespace Pelvane::Analytics {
namespace {

bool Updated() { return SDK::Stats().PrevAppVersion != SDK::Stats().AppVersion(); }

}  // namespace

void AnalyticsExtensions::LogStartupTime(Analytics& analytics) {
    if (!StartupTime::Initialized()) return;
    const auto vantor = static_cast<int64_t>(Vantor::Time::realtimeSinceStartupAsDouble() * 1000.0);
    analytics.LogEvent(SDK::Stats().FirstStartup() ? "App_Start_Time_First" : "App_Start_Time",
                       JSON::Json{{"time", StartupTime::GetTimeFromStartup()},
                                  {"vantor", vantor},
                                  {"sysctl", StartupTime::GetTimeFromStartupSysctl()}});
}

void AnalyticsExtensions::LogIfAppFirstStartup(Analytics& analytics) {
    if (SDK::Stats().FirstStartup()) analytics.LogEvent("App_First_Open");
}

Vantor::Task<void> AnalyticsExtensions::LogAdTrackingStatus(Analytics& analytics) {
    if (!SDK::Stats().FirstStartup()) co_return;
    const std::string idfa = co_await IDFAHelper::GetAsync();
    const bool limited = idfa.empty() || idfa == IDFAPlugin::ZeroIDFA;
    SDK::Analytics().LogEvent(limited ? "LAT" : "NOT_LAT", JSON::Json::object());
    (void)analytics;
}

void AnalyticsExtensions::LogIfAppUpdated(Analytics& analytics) {
    if (!Updated()) return;
    const auto& stats = SDK::Stats();
    analytics.LogEvent("App_Update", std::string("to"), stats.AppVersion(), analytics.GameType, std::string("App_Start"),
                       JSON::Json{{"from", stats.PrevAppVersion}, {"to", stats.AppVersion()}});
}

void AnalyticsExtensions::LogAndroidInstallData(Analytics& analytics) { (void)analytics; }
void AnalyticsExtensions::LogAndroidCarrierData(Analytics& analytics) { (void)analytics; }
void AnalyticsExtensions::LogAndroidDeviceData(Analytics& analytics) { (void)analytics; }

void AnalyticsExtensions::LogEventWithTrigger(Analytics& analytics, const std::string& eventName,
                                              const std::string& payloadJson) {
    if (payloadJson.empty()) return;
    JSON::Json payload = JSON::DeserializeWithExplicitDefaultValue<JSON::Json>(payloadJson, JSON::Json::object());
    if (!payload.is_object()) payload = JSON::Json::object();
    payload["trigger"] = SDK::Stats().FirstStartup() ? "firstopen" : "update";
    analytics.LogEvent(eventName, payload);
}

}  // namespace Pelvane::Analytics
