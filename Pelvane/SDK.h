#pragma once

#include <memory>
#include <string>

#include "Pelvane/Core/SDKCore.h"

namespace Pelvane {

namespace GameServer {
class GameServerConfig;
}

// The publisher SDK's one static facade. Every service exists from its first access, so a
// host may reach and configure one before Init starts that very instance.
class SDK {
public:
    static void Init() { Init(nullptr); }
    // Once per process: the log level, the scene object with the lifecycle component, then
    // storage, statistics, analytics, the game server and rewards, the start-up analytics and
    // the crash metadata. A failing step is logged by name; the later steps still run.
    static void Init(std::shared_ptr<GameServer::GameServerConfig> gameServerConfig);

    static bool Initialized() { return SDKCore::Initialized(); }
    static SDKStats& Stats() { return SDKCore::Stats(); }
    static ::Pelvane::RemoteConfig::RemoteConfig& RemoteConfig() { return SDKCore::RemoteConfig(); }
    static ::Pelvane::Analytics::Analytics& Analytics() { return SDKCore::Analytics(); }
    static AppsFlyerManager& AppsFlyer() { return SDKCore::AppsFlyer(); }
    static ::Pelvane::Rewards::RewardsManager& Rewards() { return SDKCore::Rewards(); }
    static ::Pelvane::GameServer::GameServer& GameServer() { return SDKCore::GameServer(); }
    static std::shared_ptr<::Pelvane::GameServer::GameServer> GameServerShared() { return SDKCore::GameServerShared(); }
    static ::Pelvane::DataRegulationsManager& DataRegulations() { return SDKCore::DataRegulations(); }
    static Vantor::SceneObject* SceneObject() { return SDKCore::SceneObject(); }
    static AppLifecycleHelper* LifecycleHelper() { return SDKCore::LifecycleHelper(); }
    static SDKSettings& Settings() { return SDKCore::Settings(); }

    // Each replaces the instance for every later caller.
    static void SetStats(std::shared_ptr<SDKStats> value) { SDKCore::SetStats(std::move(value)); }
    static void SetRemoteConfig(std::shared_ptr<::Pelvane::RemoteConfig::RemoteConfig> value) {
        SDKCore::SetRemoteConfig(std::move(value));
    }
    static void SetAnalytics(std::shared_ptr<::Pelvane::Analytics::Analytics> value) {
        SDKCore::SetAnalytics(std::move(value));
    }
    static void SetAppsFlyer(std::shared_ptr<AppsFlyerManager> value) { SDKCore::SetAppsFlyer(std::move(value)); }
    static void SetRewards(std::shared_ptr<::Pelvane::Rewards::RewardsManager> value) {
        SDKCore::SetRewards(std::move(value));
    }
    static void SetGameServer(std::shared_ptr<::Pelvane::GameServer::GameServer> value) {
        SDKCore::SetGameServer(std::move(value));
    }
    static void SetDataRegulations(std::shared_ptr<::Pelvane::DataRegulationsManager> value) {
        SDKCore::SetDataRegulations(std::move(value));
    }

    static void SetCrashMetadata(const std::string& key, const std::string& value) {
        SDKCore::SetCrashMetadata(key, value);
    }
    static Vantor::Task<void> RetryCooldown(float seconds, float maxCooldown,
                                            const Vantor::CancellationTokenSource* cts = nullptr) {
        return SDKCore::RetryCooldown(seconds, maxCooldown, cts);
    }

    // "debug/log_level" of the remote configuration as the logger's override.
    static void SetLogLevelFromRemoteConfig();
    static Vantor::Task<void> SetDefaultCrashMetadata();
};

}  // namespace Pelvane
