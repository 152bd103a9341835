/*
 * Fills the init response and the error and empty reply records from parsed JSON, through
 * from_json overloads chosen by the type being read. Each overload calls RequireObject before it
 * touches a field. The overload for the whole response leans on the nested ones for its members,
 * then copies whatever top-level keys remain into customSections. ConfigUrl is the lookup made
 * afterwards on the filled map.
 */
#include "Pelvane/GameServer/InitCallResponse.h"

#include <set>

namespace Pelvane::GameServer {

using C = JsonContract;

std::optional<std::string> InitCallResponse::ConfigUrl(const std::string& configName) const {
    if (!Configs) return std::nullopt;
    auto it = Configs->find(configName);
    // A name can be present with no config, because a null link is stored as an empty optional;
    // without the second test the next line would dereference it.
    if (it == Configs->end() || !it->second) return std::nullopt;
    return it->second->Url;
}

void from_json(const JSON::Json& json, InitCallResponse::AccountModel& value) {
    C::RequireObject(json);
    C::Read(json, "public_id", value.PublicId);
}

void from_json(const JSON::Json& json, InitCallResponse::DataRegulationsSettings& value) {
    C::RequireObject(json);
    C::Read(json, "gdpr", value.GDPR);
}

void from_json(const JSON::Json& json, InitCallResponse::SlackSettings& value) {
    C::RequireObject(json);
    C::Read(json, "token", value.Token);
    C::Read(json, "channel", value.Channel);
}

void from_json(const JSON::Json& json, InitCallResponse::DebugSettings& value) {
    C::RequireObject(json);
    C::Read(json, "enabled", value.Enabled);
    C::Read(json, "slack_config", value.SlackConfig);
}

void from_json(const JSON::Json& json, InitCallResponse::Config& value) {
    C::RequireObject(json);
    C::Read(json, "url", value.Url);
}

void from_json(const JSON::Json& json, InitCallResponse::UpdateRequiredSettings& value) {
    C::RequireObject(json);
    C::Read(json, "type", value.Type);
    C::Read(json, "rewards", value.Rewards);
}

void from_json(const JSON::Json& json, InitCallResponse& value) {
    C::RequireObject(json);
    C::Read(json, "token", value.Token);
    C::Read(json, "account", value.Account);
    // Missing and null both leave Settings unset, while any other non-object, such as a number,
    // throws and ends the whole read.
    if (auto it = json.find("settings"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) throw std::invalid_argument("member settings is not an object");
        value.Settings = *it;
    }
    C::Read(json, "data_regulations", value.DataRegulations);
    C::Read(json, "debug", value.Debug);
    if (auto it = json.find("configs"); it != json.end() && !it->is_null()) {
        if (!it->is_object()) throw std::invalid_argument("member configs is not an object");
        // Created before the loop, so "configs": {} gives an empty map rather than an unset one.
        value.Configs.emplace();
        for (const auto& [name, link] : it->items()) {
            std::optional<InitCallResponse::Config> config;
            // A null link keeps its name in the map without a config.
            if (!link.is_null()) config = link.get<InitCallResponse::Config>();
            (*value.Configs)[name] = std::move(config);
        }
    }
    C::Read(json, "update_required", value.UpdateRequired);
    // Must match the keys read above: one that is read but not listed here would also land in
    // customSections.
    static const std::set<std::string> listed = {"token", "account", "settings", "data_regulations",
                                                 "debug", "configs", "update_required"};
    for (const auto& [key, member] : json.items())
        if (!listed.count(key)) value.customSections[key] = member;
}

void from_json(const JSON::Json& json, GameServerErrorResponse& value) {
    C::RequireObject(json);
    C::Read(json, "code", value.ErrorCode);
    C::Read(json, "message", value.Message);
}

// There is no field to fill, so the object check is all the reading done.
void from_json(const JSON::Json& json, GameServerEmptyResponse&) { C::RequireObject(json); }

}  // namespace Pelvane::GameServer
