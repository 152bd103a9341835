#pragma once

#include <cstdint>

#include "Pelvane/Core/JSON.h"

namespace Pelvane {

// When the "GC_pro" quality event is due: games completed, and the average CPM of the first
// interstitial revenues.
struct GcProEventConfig {
    int32_t Games = 0;
    int32_t InterstitialCount = 0;
    double InterstitialAvgCpm = 0;

    friend void from_json(const JSON::Json& json, GcProEventConfig& config) {
        config.Games = json.value("Games", 0);
        config.InterstitialCount = json.value("InterstitialCount", 0);
        config.InterstitialAvgCpm = json.value("InterstitialAvgCpm", 0.0);
    }
};

}  // namespace Pelvane
