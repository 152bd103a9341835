/*
 * Reads the start-up time from the native plugin or the engine clock.
 */
#include "Pelvane/Core/StartupTime.h"

#include <optional>
#include <string>

#include "Pelvane/Core/AndroidBridge.h"
#include "Vantor/Frame/Time.h"

namespace Pelvane {

int64_t StartupTime::GetTimeFromStartup() {
    if (AndroidBridge::IsAndroid()) {
        const auto result = AndroidBridge::Call("StartupTime", ClassName, "timeSinceOnCreate",
                                                {std::optional<std::string>("GetTimeFromStartup")});
        if (result.ok) return result.integer;
    }
    // The engine clock is in seconds; the cast drops part milliseconds, so 1.2345 becomes 1234.
    return static_cast<int64_t>(Vantor::Time::realtimeSinceStartupAsDouble() * 1000.0);
}

}  // namespace Pelvane
