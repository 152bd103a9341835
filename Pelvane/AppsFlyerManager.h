#pragma once

#include <string>

#include "Vantor/Prefs/Prefs.h"

namespace Pelvane {

// The attribution facts other parts read; its milestones are not built yet.
class AppsFlyerManager {
public:
    static constexpr const char* MediaSourcePrefsKey = "PVS_AppsFlyer_MediaSource";
    static constexpr const char* CampaignPrefsKey = "PVS_AppsFlyer_Campaign";
    virtual ~AppsFlyerManager() = default;
    std::string MediaSource() const { return Vantor::Prefs::GetString(MediaSourcePrefsKey, ""); }
    std::string Campaign() const { return Vantor::Prefs::GetString(CampaignPrefsKey, ""); }
};

}  // namespace Pelvane
