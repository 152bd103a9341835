#include "Pelvane/Analytics/AnalyticsSessionHelper.h"

#include <chrono>

#include "Pelvane/PlayerPrefsEx.h"
#include "Runtime/Engine/Date/DateGlobal.h"

namespace Pelvane::Analytics {

Quorvik::Engine::DateTime AnalyticsSessionHelper::SessionStartTime() const {
    return PlayerPrefsEx::GetDateTime(SessionStartTimePrefsKey, PlayerPrefsEx::MinValue());
}

float AnalyticsSessionHelper::GetSessionLength(bool includeBackgroundTime) const {
    if (!Vantor::Prefs::HasKey(SessionStartTimePrefsKey)) return 0.0f;
    const auto span = Quorvik::Engine::DateGlobal::DeviceUtc() - SessionStartTime();
    float seconds = static_cast<float>(std::chrono::duration<double>(span).count());
    if (!includeBackgroundTime) seconds -= SessionTotalBreakLength();
    return seconds;
}

float AnalyticsSessionHelper::GetLifetimeSessionLength(bool includeBackgroundTime) const {
    float seconds = LifetimeSessionLength() + GetSessionLength(includeBackgroundTime);
    if (!includeBackgroundTime) seconds -= LifetimeBreakLength();
    return seconds;
}

}  // namespace Pelvane::Analytics
