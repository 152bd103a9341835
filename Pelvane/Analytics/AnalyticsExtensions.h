#pragma once

#include <string>

#include "Vantor/Async/Task.h"

namespace Pelvane::Analytics {

class Analytics;

// The start-up events of the SDK. The install, carrier and device events come from the
// publisher's native Android data, so only an Android device logs them.
class AnalyticsExtensions {
public:
    static constexpr const char* InstallReferrerDataWasLoggedPrefsKey = "PVS_InstallData_InstallReferrerDataWasLogged";
    static bool InstallReferrerDataWasLogged();

    static void LogStartupTime(Analytics& analytics);
    static void LogIfAppFirstStartup(Analytics& analytics);
    static Vantor::Task<void> LogAdTrackingStatus(Analytics& analytics);
    static void LogIfAppUpdated(Analytics& analytics);
    static Vantor::Task<void> LogAndroidInstallData(Analytics& analytics);
    static void LogAndroidCarrierData(Analytics& analytics);
    static void LogAndroidDeviceData(Analytics& analytics);
    // Nothing for an empty text; else its map with "trigger" ("firstopen" or "update").
    static void LogEventWithTrigger(Analytics& analytics, const std::string& eventName, const std::string& payloadJson);
};

}  // namespace Pelvane::Analytics
