#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/App/CountryCode.h"
#include "Runtime/Engine/Date/LocationServer.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The location service: after its launch step it asks an IP-geolocation service once for the
// player's country, kept for the run only (Great Britain until an answer is taken). Main thread.
class LocationGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.LocationGlobal";
    static constexpr int32_t ServerTimeout = 10;
    // Answers beyond this size are refused unread.
    static constexpr size_t MaxAnswerBytes = 64 * 1024;
    // Deployment settings: the services' base addresses.
    static inline std::string IpInfoServer = "https://ipinfo.io";
    static inline std::string IpApiServer = "https://ipapi.co";

    static void RegisterTypes();

    static CountryCode CountrySync() { return countrySync; }
    static Vantor::Routine LocationRequest(LocationServer server);
    static Vantor::Routine LocationRequest(LocationServer server, int32_t timeout);
    static Vantor::Routine IpInfoRequest(int32_t timeoutSec);
    static Vantor::Routine IpApiRequest(int32_t timeoutSec);
    // Takes an answer's country text: only two upper-case letters naming a member count.
    static bool TryCountry(std::string_view text, CountryCode& code);
    // Back to Great Britain (tests: every run starts there).
    static void Reset() { countrySync = CountryCode::GB; }

    int32_t syncTimeout = ServerTimeout;
    LocationServer syncServer = LocationServer::None;

    Vantor::Routine LaunchGlobal() override;

private:
    static Vantor::Routine Request(std::string address, std::string key, int32_t timeoutSec);
    static void Parse(const std::string& body, const std::string& key);
    // The one line of a lookup without an address: no request is made.
    static void Skip();

    static inline CountryCode countrySync = CountryCode::GB;
};

}  // namespace Quorvik::Engine
