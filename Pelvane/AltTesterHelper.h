#pragma once

#include <string>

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
};

}  // namespace Pelvane
