#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Date/DateAsset.h"
#include "Runtime/Engine/Date/DateServer.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

class IDevDebug;

// The corrected game clock, the only wall clock of the system: the device's UTC plus the offset
// learnt once at launch from a web server's "date" header (zero until the sync ends and after a
// failed one). Its readings are static, valid before the service exists. Main thread, except
// that UtcNow, Now and the device hooks may be read from any thread.
class DateGlobal : public AppGlobal {
public:
    using Clock = std::chrono::system_clock;

    static const DateTime UnixEpoch;
    static const DateTime QkgEpoch;  // 2020-01-01 UTC
    static constexpr const char* ServerHeader = "date";
    static constexpr const char* ServerMicrosoft = "https://www.microsoft.com/";
    static constexpr const char* ServerGoogle = "https://www.google.com/";
    static constexpr const char* ServerApple = "https://www.apple.com/";
    static constexpr const char* ServerLinux = "https://www.linux.com/";
    static constexpr const char* ServerAdobe = "https://www.adobe.com/";

    // Kind UTC.
    static DateTime UtcNow();
    // UtcNow on the device's local clock face, kind local.
    static DateTime Now();
    static float Time();
    static float DeltaTime();
    static float UnscaledTime();
    static float UnscaledDeltaTime();
    // Device-clock seconds since pre-launch, background time included.
    static float RealTime();
    static float FrameTime();
    static bool FrameOver();
    // The frame readings as a launch starts them; tests call it too, so that a clock left
    // behind by one test does not pace the next one's frames.
    static void ResetFrameReadings();
    static DateTime SyncTime();
    static bool IsSyncPass();
    static bool IsSyncError();

    static TimeSpan AdjustUtc();
    static Clock::duration Offset();
    // The developer shift: replaces the offset, moving UtcNow and Now for the whole game.
    static void SetOffset(Clock::duration offset);
    // The device's UTC source; the system clock by default (null restores it). Tests set the
    // device clock wrong through it.
    static void SetDeviceClock(std::function<Clock::time_point()> device);
    static DateTime DeviceUtc();
    // A device clock set on purpose is not to be corrected: while off, the launch's sync asks
    // no server and ends as a failed one, with the offset zero.
    static void SetSyncOff(bool off);
    // The device zone's offset from UTC at an instant; the process time zone by default.
    static void SetDeviceZone(std::function<TimeSpan(DateTime utc)> zone);
    static TimeSpan LocalOffset(DateTime utc);

    static std::string ServerAddress(DateServer server);
    static constexpr const char* FullTypeName = "Quorvik.Engine.DateGlobal";
    // The service's and its asset's type names (the asset index files them under these) and the
    // service's template.
    static void RegisterTypes();

    // Also drops the menu page of a service freed without its destroy step.
    ~DateGlobal() override;

    // Held on the service's object: when set, the launch waits for the sync.
    bool syncWait = false;
    DateAsset::Config config = DateAsset::Default();

    // Adds the "Time" page to the developer menu.
    void AwakeGlobal() override;
    void PreLaunchGlobal() override;
    Vantor::Routine LaunchGlobal() override;
    void DestroyGlobal() override;

    // The sync over frames; only the launch runs it (public for the launch of the service host).
    static Vantor::Routine RequestGlobal(DateServer server, int32_t timeoutSec);
    static Vantor::Routine RequestGlobal(std::string urlServer, int32_t timeoutSec);

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    // The time scale cycle, the engine's and the service's times, and the clock shifts.
    static void OnDebug(IDevDebug& debug);

    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine
