#pragma once

#include <string>

#include "Vantor/Async/Task.h"

namespace Pelvane::Analytics {

class Analytics;

// The start-up events of the SDK. This platform has no native Android data, so the install,
// carrier and device events find nothing to log.
class AnalyticsExtensions {
public:
    static void LogStartupTime(Analytics& analytics);
    static void LogIfAppFirstStartup(Analytics& analytics);
    static Vantor::Task<void> LogAdTrackingStatus(Analytics& analytics);
    static void LogIfAppUpdated(Analytics& analytics);
    static void LogAndroidInstallData(Analytics& analytics);
    static void LogAndroidCarrierData(Analytics& analytics);
    static void LogAndroidDeviceData(Analytics& analytics);
    // Nothing for an empty text; else its map with "trigger" ("firstopen" or "update").
    static void LogEventWithTrigger(Analytics& analytics, const std::string& eventName, const std::string& payloadJson);
};

}  // namespace Pelvane::Analytics
