#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Vantor/Resources/Asset.h"

namespace Pelvane::GameServer {

// The game server's address and app id per environment: a built-in settings asset
// ("GameServerConfig"), or made in code for the staging server.
class GameServerConfig : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "GameServerConfig";
    static constexpr const char* ResourcePath = "GameServerConfig";
    static constexpr const char* ServerEnvironmentPrefsKey = "PVS_GameServer_EnvironmentOverride";
    // The publisher's staging server and the domain of its production servers (settings).
    static constexpr const char* StagingServerUrl = "https://staging.gameserver.pelvane.invalid";
    static constexpr const char* ProductionDomainSuffix = ".gameserver.pelvane.invalid";

    enum class ServerEnvironment : int32_t { Production = 0, Staging = 1, Development = 2 };
    struct ServerEnvironmentSettings {
        std::string AppId;
        std::string ServerUrl;
        std::string SignatureKey;
    };

    GameServerConfig();

    std::string appId;
    ServerEnvironment environment = ServerEnvironment::Staging;
    std::optional<ServerEnvironmentSettings> productionEnvironment;
    std::optional<ServerEnvironmentSettings> stagingEnvironment;
    std::optional<ServerEnvironmentSettings> developmentEnvironment;

    ServerEnvironment Environment() const;
    const ServerEnvironmentSettings* EnvironmentSettings() const;
    std::string AppId() const;
    std::string ServerUrl() const;
    std::string SignatureKey() const;
    std::string ProductionUrl() const { return productionEnvironment ? productionEnvironment->ServerUrl : ""; }
    std::string StagingUrl() const { return stagingEnvironment ? stagingEnvironment->ServerUrl : ""; }
    std::string DevelopmentUrl() const { return developmentEnvironment ? developmentEnvironment->ServerUrl : ""; }

    void OnBeforeSerialize();
    void OnAfterDeserialize() {}
    // Logs the first failing check. Server addresses must be https, except on a loopback host.
    bool Validate() const;

    static std::shared_ptr<GameServerConfig> LoadDefault(bool suppressLogs);
    // A configuration that LoadDefault gives instead of the built-in asset while set (a local
    // server for the play terminal); null restores the asset.
    static void SetDefaultOverride(std::shared_ptr<GameServerConfig> config);
    // Registers the asset type (idempotent).
    static void RegisterType();
};

}  // namespace Pelvane::GameServer
