#pragma once

#include <cstdint>

#include "Vantor/Prefs/Prefs.h"

namespace Pelvane::Analytics {

// The analytics sessions; only the stored session number is read so far.
class AnalyticsSessionHelper {
public:
    static constexpr const char* SessionNumberPrefsKey = "PVS_SessionNumber";
    static constexpr int64_t SessionTimeout = 300;
    int32_t SessionNumber() const { return Vantor::Prefs::GetInt(SessionNumberPrefsKey, 0); }
};

}  // namespace Pelvane::Analytics
