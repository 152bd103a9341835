#pragma once

#include <string>
#include <vector>

#include "Vantor/Async/Task.h"

namespace Pelvane {

// Hooks for an outside UI-automation driver; nothing in the game calls them.
class AltTesterHelper {
public:
    static void AltTesterReady();
    // Waits for the driver's signal, then logs how long that took.
    static Vantor::Task<void> WaitForAltTester();
    static void EnableDebugLogs();
    static void EnableAdsDebugLogs() {}
    static void SetRemoteConfigOverrides(const std::string& json);
    // What the test tracker kept of the analytics events so far (its list starts again).
    static std::vector<std::string> GetLoggedAnalyticsEvents();
};

}  // namespace Pelvane
