#include "Pelvane/GameServer/GameServerConfig.h"

#include <regex>

#include "Pelvane/Logs/Logs.h"
#include "Runtime/Engine/Helpers/Uri.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/Resources/Resources.h"

namespace Pelvane::GameServer {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kConfigure = "\nPlease go to Edit -> ProjectSettings -> Pelvane -> GameServer and configure ";

void LogError(const std::string& text) {
    if (auto* sink = Logging::Logs::Error()) sink->Log(text);
}

bool ReadSettings(const Json& value, std::optional<GameServerConfig::ServerEnvironmentSettings>& target,
                  std::string& error) {
    if (value.is_null()) {
        target.reset();
        return true;
    }
    if (!value.is_object()) {
        error = "not an object";
        return false;
    }
    GameServerConfig::ServerEnvironmentSettings settings;
    for (auto [name, field] : {std::pair{"AppId", &settings.AppId}, std::pair{"ServerUrl", &settings.ServerUrl},
                               std::pair{"SignatureKey", &settings.SignatureKey}}) {
        auto it = value.find(name);
        if (it == value.end() || it->is_null()) continue;
        if (!it->is_string()) {
            error = std::string(name) + " is not a text";
            return false;
        }
        *field = it->get<std::string>();
    }
    target = std::move(settings);
    return true;
}

bool Loopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1"; }

}  // namespace

GameServerConfig::GameServerConfig() { stagingEnvironment = ServerEnvironmentSettings{"", StagingServerUrl, ""}; }

GameServerConfig::ServerEnvironment GameServerConfig::Environment() const {
    if (Vantor::Prefs::HasKey(ServerEnvironmentPrefsKey))
        return static_cast<ServerEnvironment>(Vantor::Prefs::GetInt(ServerEnvironmentPrefsKey, 0));
    return environment;
}

const GameServerConfig::ServerEnvironmentSettings* GameServerConfig::EnvironmentSettings() const {
    switch (Environment()) {
        case ServerEnvironment::Production: return productionEnvironment ? &*productionEnvironment : nullptr;
        case ServerEnvironment::Staging: return stagingEnvironment ? &*stagingEnvironment : nullptr;
        case ServerEnvironment::Development: return developmentEnvironment ? &*developmentEnvironment : nullptr;
    }
    return nullptr;
}

std::string GameServerConfig::AppId() const {
    const auto* settings = EnvironmentSettings();
    return settings && !settings->AppId.empty() ? settings->AppId : appId;
}

std::string GameServerConfig::ServerUrl() const {
    const auto* settings = EnvironmentSettings();
    return settings ? settings->ServerUrl : "";
}

std::string GameServerConfig::SignatureKey() const {
    const auto* settings = EnvironmentSettings();
    return settings ? settings->SignatureKey : "";
}

void GameServerConfig::OnBeforeSerialize() {
    if (!productionEnvironment) productionEnvironment = ServerEnvironmentSettings{};
    if (productionEnvironment->ServerUrl.empty() && !appId.empty())
        productionEnvironment->ServerUrl = "https://" + appId + ProductionDomainSuffix;
}

bool GameServerConfig::Validate() const {
    const std::string id = AppId();
    if (id.empty()) {
        LogError(std::string("[PVSSDK][GameServer] Failed to initialize. AppId is not set") + kConfigure + "correct app id");
        return false;
    }
    static const std::regex uuid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}", std::regex::icase);
    if (!std::regex_search(id, uuid)) {
        LogError(std::string("[PVSSDK][GameServer] Failed to initialize. AppId does not match uuid format") +
                 kConfigure + "correct app id");
        return false;
    }
    const std::string url = ServerUrl();
    Quorvik::Engine::Uri uri;
    const bool absolute = Quorvik::Engine::Uri::TryParse(url, uri) && uri.IsAbsoluteUri() && !uri.Host().empty();
    const bool secure = absolute && (uri.Scheme() == "https" || (uri.Scheme() == "http" && Loopback(uri.Host())));
    if (!secure) {
        LogError("[PVSSDK][GameServer] Failed to initialize. Invalid server url \"" + url + "\"" + kConfigure +
                 "correct server url");
        return false;
    }
    return true;
}

namespace {
std::shared_ptr<GameServerConfig>& DefaultOverride() {
    static std::shared_ptr<GameServerConfig> config;
    return config;
}
}  // namespace

void GameServerConfig::SetDefaultOverride(std::shared_ptr<GameServerConfig> config) {
    DefaultOverride() = std::move(config);
}

std::shared_ptr<GameServerConfig> GameServerConfig::LoadDefault(bool suppressLogs) {
    if (DefaultOverride()) return DefaultOverride();
    RegisterType();
    auto config = Vantor::Resources::Load<GameServerConfig>(ResourcePath);
    if (!config && !suppressLogs)
        LogError(std::string("[PVSSDK][GameServer] Failed to initialize. Failed to load config") + kConfigure +
                 "settings");
    return config;
}

void GameServerConfig::RegisterType() {
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetFieldTable<GameServerConfig> table;
    table.Field("appId", &GameServerConfig::appId)
        .Custom("environment",
                [](const Json& value, GameServerConfig& target, std::string& error) {
                    if (!value.is_number_integer()) {
                        error = "not a whole number";
                        return false;
                    }
                    target.environment = static_cast<ServerEnvironment>(value.get<int32_t>());
                    return true;
                })
        .Custom("productionEnvironment",
                [](const Json& value, GameServerConfig& target, std::string& error) {
                    return ReadSettings(value, target.productionEnvironment, error);
                })
        .Custom("stagingEnvironment",
                [](const Json& value, GameServerConfig& target, std::string& error) {
                    return ReadSettings(value, target.stagingEnvironment, error);
                })
        .Custom("developmentEnvironment", [](const Json& value, GameServerConfig& target, std::string& error) {
            return ReadSettings(value, target.developmentEnvironment, error);
        });
    Vantor::AssetRegistry::Register<GameServerConfig>(TypeName, std::move(table));
}

}  // namespace Pelvane::GameServer
