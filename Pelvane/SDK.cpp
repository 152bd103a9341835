/*
 * Starts the SDK's services in a fixed order and lets the start go on when one of them throws.
 * Init marks the SDK as started, then sends the service steps and the start-up analytics through
 * Step, which turns an exception into a log line. The log level override is applied first, so it
 * is in place before Init writes its own info line. The service instances live in SDKCore; the
 * crash metadata comes last, in a task that waits for the IDFA.
 */
#include "Pelvane/SDK.h"

#include <functional>

#include "Pelvane/Analytics/Analytics.h"
#include "Pelvane/Analytics/AnalyticsExtensions.h"
#include "Pelvane/Core/FileSystem.h"
#include "Pelvane/Core/IDFAHelper.h"
#include "Pelvane/Core/SDKStats.h"
#include "Pelvane/Core/Storage.h"
#include "Pelvane/GameServer/GameServer.h"
#include "Pelvane/Logs/ExceptionLog.h"
#include "Pelvane/Logs/Logs.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Pelvane/Rewards/RewardsManager.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Vantor/Device/Device.h"

namespace Pelvane {
namespace {

// One start-up step: a failure is logged by its name and the start goes on.
void Step(const char* name, const std::function<void()>& step) {
    try {
        // The step runs to its end before Step returns, so the lambdas in Init may capture its
        // locals by reference.
        step();
    } catch (...) {
        if (auto* sink = Logging::Logs::Error()) sink->Log(std::string("[PVSSDK] Init step ") + name + " failed");
        ExceptionLog::Write(std::current_exception());
    }
}

}  // namespace

void SDK::Init(std::shared_ptr<GameServer::GameServerConfig> gameServerConfig) {
    if (Initialized()) {
        if (auto* sink = Logging::Logs::Error()) sink->Log("[PVSSDK] Already initialized");
        return;
    }
    Step("SetLogLevelFromRemoteConfig", SetLogLevelFromRemoteConfig);
    if (auto* sink = Logging::Logs::Info()) sink->Log("[PVSSDK] Init");
    // Set before the service steps: an Init called from within one of them, or again after a step
    // failed, ends at the check above and starts nothing twice.
    SDKCore::MarkInitialized();
    Step("InitSceneObject", SDKCore::InitSceneObject);
    Step("Storage", Storage::Init);
    Step("Stats", [] { Stats().Init(); });
    Step("Analytics", [] { Analytics().Init(); });
    Step("GameServer", [&] { GameServer().Init(gameServerConfig); });
    Step("Rewards", [] { Rewards().Init(); });
    auto& analytics = Analytics();
    Step("LogStartupTime", [&] { Analytics::AnalyticsExtensions::LogStartupTime(analytics); });
    Step("LogIfAppFirstStartup", [&] { Analytics::AnalyticsExtensions::LogIfAppFirstStartup(analytics); });
    Step("LogAdTrackingStatus", [&] { Analytics::AnalyticsExtensions::LogAdTrackingStatus(analytics); });
    Step("LogIfAppUpdated", [&] { Analytics::AnalyticsExtensions::LogIfAppUpdated(analytics); });
    Step("LogAndroidInstallData", [&] { Analytics::AnalyticsExtensions::LogAndroidInstallData(analytics); });
    Step("LogAndroidCarrierData", [&] { Analytics::AnalyticsExtensions::LogAndroidCarrierData(analytics); });
    Step("LogAndroidDeviceData", [&] { Analytics::AnalyticsExtensions::LogAndroidDeviceData(analytics); });
    Step("SetDefaultCrashMetadata", [] { SetDefaultCrashMetadata(); });
}

void SDK::SetLogLevelFromRemoteConfig() {
    const std::string level = RemoteConfig().GetString("debug/log_level");
    // No value leaves the logger as it is. The names match exactly: "info" gives LogLevel::Info,
    // while a non-empty text outside the four sets LogLevel::None as the override.
    if (level.empty()) return;
    LogLevel value = LogLevel::None;
    if (level == "error") value = LogLevel::Error;
    else if (level == "warning") value = LogLevel::Warning;
    else if (level == "info") value = LogLevel::Info;
    else if (level == "verbose") value = LogLevel::Verbose;
    Logger::SetLogLevelOverride(value);
    if (auto* sink = Logging::Logs::Info()) sink->Log("[PVSSDK] Custom log level \"" + level + "\"");
}

Vantor::Task<void> SDK::SetDefaultCrashMetadata() {
    SetCrashMetadata("external_id", GameServer().ExternalId());
    SetCrashMetadata("idfv", Vantor::Device::Profile().deviceUniqueIdentifier);
    // The disk sizes go to AppInfo directly, so unlike external_id, idfv and idfa they do not
    // become Crashlytics keys.
    Quorvik::Engine::App::AppInfo::SetCrashMetadata("total_disk_space", FileSystem::GetTotalDiskSpacePretty());
    Quorvik::Engine::App::AppInfo::SetCrashMetadata("free_disk_space", FileSystem::GetFreeDiskSpacePretty());
    // Awaited last, so the values above are set without waiting for the IDFA.
    const std::string idfa = co_await IDFAHelper::GetAsync();
    SetCrashMetadata("idfa", idfa);
}

}  // namespace Pelvane
