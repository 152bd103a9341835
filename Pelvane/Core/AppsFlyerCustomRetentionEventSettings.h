#pragma once

#include <cstdint>

#include "Pelvane/Core/JSON.h"

namespace Pelvane {

// "cumulative_ret_dx": this many return days within the first TargetTimeFrame + 1 days.
struct AppsFlyerCustomRetentionEventSettings {
    int32_t TargetReturnTimes = 0;
    int32_t TargetTimeFrame = 0;

    friend void from_json(const JSON::Json& json, AppsFlyerCustomRetentionEventSettings& settings) {
        settings.TargetReturnTimes = json.value("TargetReturnTimes", 0);
        settings.TargetTimeFrame = json.value("TargetTimeFrame", 0);
    }
};

}  // namespace Pelvane
