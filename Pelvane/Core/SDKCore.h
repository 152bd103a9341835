#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Core/Ref.h"

namespace Vantor {
class SceneObject;
}

namespace Pelvane {

class AppLifecycleHelper;
class AppsFlyerManager;
class DataRegulationsManager;
class IAttribution;
class SDKStats;
struct SDKSettings;
namespace Analytics {
class Analytics;
}
namespace GameServer {
class GameServer;
}
namespace RemoteConfig {
class RemoteConfig;
}
namespace Rewards {
class RewardsManager;
}

// One instance of each SDK service for the life of the process, each made on first access.
// Declared at the ground, so that every service reaches the others through it; defined with the
// facade, above them all.
class SDKCore {
public:
    static SDKStats& Stats();
    static RemoteConfig::RemoteConfig& RemoteConfig();
    static Analytics::Analytics& Analytics();
    static AppsFlyerManager& AppsFlyer();
    static Rewards::RewardsManager& Rewards();
    static GameServer::GameServer& GameServer();
    static std::shared_ptr<GameServer::GameServer> GameServerShared();
    static DataRegulationsManager& DataRegulations();
    static SDKSettings& Settings();
    // The ways of the services below to those above them: the analytics entry, a flag of the
    // remote configuration, and the attribution manager.
    static void LogEvent(const std::string& eventName, const nlohmann::ordered_json& payload);
    static void LogEvent(const std::string& eventName, const std::string& argumentType, const std::string& argumentValue,
                         const nlohmann::ordered_json& payload);
    static bool RemoteBool(const std::string& key, bool defaultValue);
    static IAttribution& Attribution();
    static Vantor::SceneObject* SceneObject();
    static AppLifecycleHelper* LifecycleHelper();
    static bool Initialized();

    static void SetStats(std::shared_ptr<SDKStats> value);
    static void SetRemoteConfig(std::shared_ptr<RemoteConfig::RemoteConfig> value);
    static void SetAnalytics(std::shared_ptr<Analytics::Analytics> value);
    static void SetAppsFlyer(std::shared_ptr<AppsFlyerManager> value);
    static void SetRewards(std::shared_ptr<Rewards::RewardsManager> value);
    static void SetGameServer(std::shared_ptr<GameServer::GameServer> value);
    static void SetDataRegulations(std::shared_ptr<DataRegulationsManager> value);

    static void InitSceneObject();
    static void MarkInitialized();
    // The engine crash reporter at once; the Crashlytics key once the Firebase dependency
    // check has finished (never, while the Firebase tracker is not started).
    static void SetCrashMetadata(const std::string& key, const std::string& value);
    // The Crashlytics custom keys set so far.
    static std::map<std::string, std::string> CrashlyticsKeys();
    // Completes after cooldownScale × min(seconds, maxCooldown) ms (whole ms); a cancellation
    // ends it early; it never fails.
    static Vantor::Task<void> RetryCooldown(float seconds, float maxCooldown,
                                            const Vantor::CancellationTokenSource* cts = nullptr);
    static float CooldownScale();
    // Tests: empties the holder (rewards and data regulations stay), destroys the scene object,
    // and shortens later cool-downs to a tenth.
    static void UnitTestCleanup();
    // Tests: every service, the flag, the cool-down scale back to process start.
    static void ResetAll();
};

}  // namespace Pelvane
