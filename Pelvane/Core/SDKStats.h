#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Engine/Values/TimeSpan.h"

namespace Pelvane {

// Install date, start count and versions, recorded at every start. Declared at the ground for
// the services that read them; defined beside the facade, as the session lengths come from
// analytics.
class SDKStats {
public:
    static constexpr const char* InstallDatePrefsKey = "PVS_Application_InstallDate";
    static constexpr const char* AppStartCountPrefsKey = "PVS_Application_AppStartCount";
    static constexpr const char* AppVersionPrefsKey = "PVS_AppVersion";
    static constexpr const char* OldAppVersionPrefsKey = "AppVersion";

    Quorvik::Engine::DateTime InstallDate{};
    std::string PrevAppVersion;

    void Init();
    int32_t AppStartCount() const;
    void SetAppStartCount(int32_t count);
    bool FirstStartup() const { return AppStartCount() == 1; }
    int32_t SessionCount() const;
    std::string AppVersion() const;
    // Seconds of the current session and of all sessions, from the analytics session helper;
    // 0 before analytics started.
    float SessionLength(bool includeBackgroundTime) const;
    float LifetimeSessionLength(bool includeBackgroundTime) const;
};

}  // namespace Pelvane
