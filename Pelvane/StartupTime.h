#pragma once

#include <cstdint>

#include "Vantor/Frame/Time.h"

namespace Pelvane {

// Milliseconds since the application started, from the engine's real time.
class StartupTime {
public:
    static bool Initialized() { return true; }
    static int64_t GetTimeFromStartup() {
        return static_cast<int64_t>(Vantor::Time::realtimeSinceStartupAsDouble() * 1000.0);
    }
    static int64_t GetTimeFromStartupSysctl() { return 0; }
};

}  // namespace Pelvane
