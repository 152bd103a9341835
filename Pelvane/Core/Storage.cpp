/*
 * Owns the session and daily stores and empties the daily one when the local calendar day changes.
 * Init loads the saved check time, then a routine compares days every second and saves the time
 * again. The last check is held in local time but stored in UTC.
 */
#include "Pelvane/Core/Storage.h"

#include "Pelvane/Core/AppLifecycleHelper.h"
#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/SDKCore.h"
#include "Runtime/Engine/Date/DateGlobal.h"

namespace Pelvane {
namespace {

using Quorvik::Engine::DateTime;

DateTime& LastCheck() {
    static DateTime last{};
    return last;
}

int64_t LocalDay(DateTime local) {
    constexpr int64_t ticksPerDay = int64_t{10000000} * 86400;
    const int64_t ticks = local.time_since_epoch().count();
    // Rounds down for negative ticks too, so tick -1 falls on day -1 and not day 0.
    return ticks >= 0 ? ticks / ticksPerDay : (ticks - ticksPerDay + 1) / ticksPerDay;
}

Vantor::Routine DailyCheck() {
    for (;;) {
        Storage::ClearIfNeeded(Storage::LocalNow());
        co_await Vantor::WaitForSecondsRealtime{1.0f};
    }
}

}  // namespace

StorageContainer& Storage::Session() {
    static StorageContainer session("SessionStorage");
    return session;
}

StorageContainer& Storage::Daily() {
    static StorageContainer daily("DailyStorage");
    return daily;
}

DateTime Storage::LocalNow() {
    const DateTime utc = Quorvik::Engine::DateGlobal::DeviceUtc();
    return utc + Quorvik::Engine::DateGlobal::LocalOffset(utc);
}

void Storage::Init() {
    const DateTime utc = PlayerPrefsEx::GetDateTime(LastTimeCheckedPrefsKey, PlayerPrefsEx::MinValue());
    // MinValue marks that no time was saved; it stays unshifted, and the first check then sees
    // another day and empties the daily folder.
    LastCheck() = utc == PlayerPrefsEx::MinValue() ? utc : utc + Quorvik::Engine::DateGlobal::LocalOffset(utc);
    if (auto* helper = SDKCore::LifecycleHelper()) helper->StartRoutine(DailyCheck());
}

void Storage::ClearIfNeeded(DateTime localNow) {
    if (LocalDay(localNow) != LocalDay(LastCheck())) Daily().DeleteAll();
    LastCheck() = localNow;
    PlayerPrefsEx::SetDateTime(LastTimeCheckedPrefsKey, localNow - Quorvik::Engine::DateGlobal::LocalOffset(localNow));
}

}  // namespace Pelvane
