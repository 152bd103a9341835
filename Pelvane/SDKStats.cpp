/*
 * Keeps the install date, the number of starts and the last seen app version in the preferences.
 * Init must run once per start, since it raises the counter and replaces the stored version; the
 * other methods read the stored values or ask the analytics session helper.
 */
#include "Pelvane/Core/SDKStats.h"

#include "Pelvane/Analytics/Analytics.h"
#include "Pelvane/Analytics/AnalyticsSessionHelper.h"
#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/SDKCore.h"
#include "Runtime/Engine/Date/DateGlobal.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Prefs/Prefs.h"

namespace Pelvane {

void SDKStats::Init() {
    if (!Vantor::Prefs::HasKey(InstallDatePrefsKey))
        PlayerPrefsEx::SetDateTime(InstallDatePrefsKey, Quorvik::Engine::DateGlobal::DeviceUtc());
    InstallDate = PlayerPrefsEx::GetDateTime(InstallDatePrefsKey, PlayerPrefsEx::MinValue());
    // Installs that counted sessions before this counter existed start from that count.
    if (!Vantor::Prefs::HasKey(AppStartCountPrefsKey)) SetAppStartCount(SessionCount());
    // A fresh install goes from 0 to 1; one with 7 counted sessions and no counter is seeded with
    // 7 and becomes 8.
    SetAppStartCount(AppStartCount() + 1);
    // Must come before the read below, which looks only under the new key.
    PlayerPrefsEx::RenameStringKey(OldAppVersionPrefsKey, AppVersionPrefsKey);
    // Without a stored version the current one is taken, so a first start does not look like an
    // update. The stored value is read before the next line overwrites it.
    PrevAppVersion = Vantor::Prefs::HasKey(AppVersionPrefsKey) ? Vantor::Prefs::GetString(AppVersionPrefsKey) : AppVersion();
    Vantor::Prefs::SetString(AppVersionPrefsKey, AppVersion());
}

int32_t SDKStats::AppStartCount() const { return Vantor::Prefs::GetInt(AppStartCountPrefsKey, 0); }

void SDKStats::SetAppStartCount(int32_t count) { Vantor::Prefs::SetInt(AppStartCountPrefsKey, count); }

int32_t SDKStats::SessionCount() const { return Vantor::Prefs::GetInt(Analytics::AnalyticsSessionHelper::SessionNumberPrefsKey, 0); }

std::string SDKStats::AppVersion() const { return Vantor::Device::Profile().version; }

float SDKStats::SessionLength(bool includeBackgroundTime) const {
    // There may be no session helper; the length is then 0.
    const auto* helper = SDKCore::Analytics().SessionHelper();
    return helper ? helper->GetSessionLength(includeBackgroundTime) : 0.0f;
}

float SDKStats::LifetimeSessionLength(bool includeBackgroundTime) const {
    const auto* helper = SDKCore::Analytics().SessionHelper();
    return helper ? helper->GetLifetimeSessionLength(includeBackgroundTime) : 0.0f;
}

}  // namespace Pelvane
