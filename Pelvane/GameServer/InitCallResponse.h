/*
 * Declares the records that game server replies are read into, with the from_json overloads that
 * connect them to the JSON reader. Most members of the init response are optional, so code using
 * them must test for a value first. Sections the response has no field for stay as raw JSON and
 * are converted only when GetCustomSection asks for them.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Pelvane/Core/JsonContract.h"
#include "Pelvane/Rewards/Records/Reward.h"

namespace Pelvane::GameServer {

// The success body of both init paths. Top-level keys it does not list are kept.
struct InitCallResponse {
    struct AccountModel {
        std::optional<std::string> PublicId;
    };
    struct DataRegulationsSettings {
        // A bare bool would start indeterminate; setting it here makes a record whose key was
        // never read say false.
        DataRegulationsSettings() : GDPR(false) {}
        bool GDPR;
    };
    struct SlackSettings {
        std::optional<std::string> Token;
        std::optional<std::string> Channel;
    };
    struct DebugSettings {
        DebugSettings() : Enabled(false) {}
        bool Enabled;
        SlackSettings SlackConfig;
    };
    struct Config {
        std::optional<std::string> Url;
    };
    struct UpdateRequiredSettings {
        std::optional<std::string> Type;
        std::optional<std::vector<Rewards::Reward>> Rewards;
    };

    std::optional<std::string> Token;
    std::optional<AccountModel> Account;
    std::optional<JSON::Json> Settings;  // a JSON object
    std::optional<DataRegulationsSettings> DataRegulations;
    std::optional<DebugSettings> Debug;
    // Two levels can be empty: the whole map when no configs came, and a single entry when its
    // link was null.
    std::optional<std::map<std::string, std::optional<Config>>> Configs;
    // Not optional, unlike its neighbours, so look at its Type and Rewards to learn whether
    // anything arrived.
    UpdateRequiredSettings UpdateRequired;
    JSON::Json customSections = JSON::Json::object();

    // The link of a named configuration; none when absent.
    std::optional<std::string> ConfigUrl(const std::string& configName) const;
    template <class T>
    T GetCustomSection(const std::string& key) const {
        auto it = customSections.find(key);
        T value{};
        std::string error;
        // A missing key and a failed conversion give the same T{}, so callers cannot tell them
        // apart. The fresh T{} also drops anything a failed conversion had already written into
        // value.
        return it != customSections.end() && JSON::FromJson(*it, value, error) ? value : T{};
    }
};

void from_json(const JSON::Json& json, InitCallResponse::AccountModel& value);
void from_json(const JSON::Json& json, InitCallResponse::DataRegulationsSettings& value);
void from_json(const JSON::Json& json, InitCallResponse::SlackSettings& value);
void from_json(const JSON::Json& json, InitCallResponse::DebugSettings& value);
void from_json(const JSON::Json& json, InitCallResponse::Config& value);
void from_json(const JSON::Json& json, InitCallResponse::UpdateRequiredSettings& value);
void from_json(const JSON::Json& json, InitCallResponse& value);

// The error body of every call.
struct GameServerErrorResponse {
    // Starts at 0, which equals none of the ErrorCodes constants.
    int64_t ErrorCode = 0;
    std::optional<std::string> Message;
};

void from_json(const JSON::Json& json, GameServerErrorResponse& value);

// The success body of calls that return nothing.
struct GameServerEmptyResponse {};

void from_json(const JSON::Json& json, GameServerEmptyResponse& value);

struct ErrorCodes {
    static constexpr int64_t TokenIsEmpty = 2000;
    static constexpr int64_t InvalidToken = 2020;
    static constexpr int64_t UpdateRequired = 3001;
    static constexpr int64_t UserBanned = 3002;
};

}  // namespace Pelvane::GameServer
