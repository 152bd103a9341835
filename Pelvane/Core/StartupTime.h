#pragma once

#include <cstdint>

namespace Pelvane {

// Milliseconds since the application object was created: on Android from the native plugin,
// else (and when the plugin fails, logged once) the engine's real time since start-up.
class StartupTime {
public:
    static constexpr const char* ClassName = "com.pelvane.StartupTimeApplication";
    static bool Initialized() { return true; }
    static int64_t GetTimeFromStartup();
    static int64_t GetTimeFromStartupSysctl() { return 0; }
};

}  // namespace Pelvane
