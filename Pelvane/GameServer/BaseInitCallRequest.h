#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Pelvane/Core/JsonContract.h"
#include "Pelvane/Network/RequestMessage.h"

namespace Pelvane::GameServer {

// The device facts every init request carries.
class BaseInitCallRequest : public Network::RequestMessage {
public:
    struct ScreenInfo {
        int32_t Width = 0;
        int32_t Height = 0;
        float Dpi = 0.0f;
    };
    struct AttributionData {
        std::string MediaSource;
        std::string Campaign;
    };

    std::string OperatingSystem;
    std::string LanguageCode;
    std::string IDFA;
    std::string DeviceId;
    std::string DeviceModel;
    std::string AppVersion;
    ScreenInfo Screen;
    std::string UtcOffset;
    int32_t SessionNumber = 0;
    AttributionData Attribution;
    std::vector<std::string> InstalledApps;
    std::map<std::string, std::string> CustomAttributes;
    std::string InstallMode;
    std::optional<std::string> SetAppId;
    std::string BuildVariant;
    int64_t RamCapacity = 0;

    void WriteJson(JSON::Json& json) const;
};

// Sent to "/install_init" when no token is stored.
class InstallInitCallRequest : public BaseInitCallRequest {
public:
    std::string AppId;
    std::string InstallId;
    std::string ExternalId;
    std::string InstallDate;
};

// Sent to "/init" with the stored token.
class InitCallRequest : public BaseInitCallRequest {
public:
    std::string Token;
};

void to_json(JSON::Json& json, const InstallInitCallRequest& value);
void to_json(JSON::Json& json, const InitCallRequest& value);

// The base of every typed request after the init; the token is set just before sending.
class GameServerRequest : public Network::RequestMessage {
public:
    std::string Token;
};

void to_json(JSON::Json& json, const GameServerRequest& value);

}  // namespace Pelvane::GameServer
