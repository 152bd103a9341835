#include "Runtime/Engine/Date/Global/LocationGlobal.h"

#include <memory>

#include "Runtime/Engine/Async/WaitForWeb.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* Sender = "LocationGlobal";

void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(Sender, text);
}

}  // namespace

void LocationGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<LocationGlobal>("LocationGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<LocationGlobal>("LocationGlobal");
}

Vantor::Routine LocationGlobal::LaunchGlobal() {
    co_await AppGlobal::LaunchGlobal();
    co_await LocationRequest(syncServer, syncTimeout);
}

Vantor::Routine LocationGlobal::LocationRequest(LocationServer server) { return LocationRequest(server, ServerTimeout); }

Vantor::Routine LocationGlobal::LocationRequest(LocationServer server, int32_t timeout) {
    switch (server) {
        case LocationServer::IpInfo: return IpInfoRequest(timeout);
        case LocationServer::IpApi: return IpApiRequest(timeout);
        case LocationServer::None: break;
    }
    Skip();
    return Vantor::Routine();
}

void LocationGlobal::Skip() {
    if (auto* log = Dev::Log()) log->Message(Sender, "Skip location: no address");
}

// A blank deployment address names no service at all.
Vantor::Routine LocationGlobal::IpInfoRequest(int32_t timeoutSec) {
    return Request(IpInfoServer.empty() ? "" : IpInfoServer + "/", "country", timeoutSec);
}

Vantor::Routine LocationGlobal::IpApiRequest(int32_t timeoutSec) {
    return Request(IpApiServer.empty() ? "" : IpApiServer + "/json/", "country_code", timeoutSec);
}

Vantor::Routine LocationGlobal::Request(std::string address, std::string key, int32_t timeoutSec) {
    if (address.empty()) {
        Skip();
        co_return;
    }
    // A named local: the wait must outlive the suspension.
    auto web = std::make_unique<WaitForWeb>(address, timeoutSec);
    co_await *web;
    std::string body;
    if (web->TryDownload(body)) Parse(body, key);
    web->Dispose();
}

bool LocationGlobal::TryCountry(std::string_view text, CountryCode& code) {
    // The enumeration parse alone would also take numbers, lists of names and padded text.
    if (text.size() != 2) return false;
    for (char c : text) {
        if (c < 'A' || c > 'Z') return false;
    }
    return EnumUtils::TryParse(text, code);
}

void LocationGlobal::Parse(const std::string& body, const std::string& key) {
    if (body.size() > MaxAnswerBytes) {
        Warn("Json error:<answer of " + std::to_string(body.size()) + " bytes is too large>");
        return;
    }
    std::shared_ptr<JsonObject> json;
    if (!JsonUtils::ObjectDecode(body, json)) {
        Warn("Json error:<malformed JSON>");
        return;
    }
    std::string country;
    std::string error;
    const bool present = JsonExtension::JsonTryGetValue(json.get(), key, country, &error);
    if (!error.empty()) {
        Warn("Json error:<" + error + ">");
        return;
    }
    CountryCode code = CountryCode::GB;
    if (present && TryCountry(country, code)) {
        countrySync = code;
        if (auto* log = Dev::Log()) log->Message(Sender, "Parse country:<" + country + ">");
        return;
    }
    Warn("Parse error:<" + (json ? JsonUtils::ObjectEncode(*json) : std::string()) + ">");
}

}  // namespace Quorvik::Engine
