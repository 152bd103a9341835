#pragma once

namespace Trevalo {

// `analytics` in `trevalo play`: every event raised on the analytics bus since the last call
// ("bus NAME k=v …", user properties as "bus User k=v") and every call the attribution SDK got
// ("adjust TOKEN time=…" for a tracked event, "adjust InitSdk …" and the like). Play turns the
// attribution on with a test token, a scripted id and the network "Organic".
class PlayAnalytics {
public:
    static constexpr const char* TestToken = "playtesttokn";
    static constexpr const char* TestId = "play-adjust-id";
    static void Register();
};

}  // namespace Trevalo
