#include "Pelvane/GameServer/BaseInitCallRequest.h"

namespace Pelvane::GameServer {

void BaseInitCallRequest::WriteJson(JSON::Json& json) const {
    using C = JsonContract;
    C::Write(json, "os", OperatingSystem);
    C::Write(json, "language_code", LanguageCode);
    C::Write(json, "idfa", IDFA);
    C::Write(json, "idfv", DeviceId);
    C::Write(json, "device_model", DeviceModel);
    C::Write(json, "app_version", AppVersion);
    json["screen"] = JSON::Json{{"width", Screen.Width}, {"height", Screen.Height}, {"dpi", Screen.Dpi}};
    C::Write(json, "utc_offset", UtcOffset);
    C::Write(json, "session_id", SessionNumber);
    json["attribution"] = JSON::Json{{"media_source", Attribution.MediaSource}, {"campaign", Attribution.Campaign}};
    C::Write(json, "installed_applications", InstalledApps);
    C::Write(json, "custom_attributes", CustomAttributes);
    C::Write(json, "install_mode", InstallMode);
    C::Write(json, "set_app_id", SetAppId);
    C::Write(json, "build_variant", BuildVariant);
    C::Write(json, "ram_capacity", RamCapacity);
}

void to_json(JSON::Json& json, const InstallInitCallRequest& value) {
    json = JSON::Json::object();
    value.WriteJson(json);
    json["app_id"] = value.AppId;
    json["install_id"] = value.InstallId;
    json["external_id"] = value.ExternalId;
    json["installed_at"] = value.InstallDate;
}

void to_json(JSON::Json& json, const InitCallRequest& value) {
    json = JSON::Json::object();
    value.WriteJson(json);
    json["token"] = value.Token;
}

void to_json(JSON::Json& json, const GameServerRequest& value) { json = JSON::Json{{"token", value.Token}}; }

}  // namespace Pelvane::GameServer
