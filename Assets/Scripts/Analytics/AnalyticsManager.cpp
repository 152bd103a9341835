#include "Assets/Scripts/Analytics/AnalyticsManager.h"

#include "Runtime/Engine/Date/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"

using Quorvik::Engine::DateGlobal;
using Quorvik::Engine::DateUtils;
using Quorvik::Engine::EventGlobal;
using Quorvik::Engine::EventProperty;
using Quorvik::Engine::GameLauncher;

namespace {
std::vector<::AnalyticsManager::NoAdsGrant>& Grants() {
    static std::vector<::AnalyticsManager::NoAdsGrant> grants;
    return grants;
}
}  // namespace

void ::AnalyticsManager::NoAdsGranted(const std::string& sourceBundleId, float priceUsd, bool isLifetime, int32_t duration) {
    Grants().push_back({sourceBundleId, priceUsd, isLifetime, duration});
    ::AnalyticsManager* manager = nullptr;
    if (!GameLauncher::Manager(manager) || !manager->AnalyticsReady()) return;
    EventGlobal::SendActionCustom(
        "no_ads_granted", DateUtils::ExtUnixTimestamp(DateGlobal::UtcNow()),
        {EventProperty(std::pair<std::string, std::string>("duration_type", isLifetime ? "lifetime" : "fixed")),
         EventProperty(std::pair<std::string, int32_t>("duration", duration)),
         EventProperty(std::pair<std::string, std::string>("source_bundle_id", sourceBundleId)),
         EventProperty(std::pair<std::string, float>("price_usd", priceUsd))});
}

const std::vector<::AnalyticsManager::NoAdsGrant>& ::AnalyticsManager::Granted() { return Grants(); }
void ::AnalyticsManager::ClearGranted() { Grants().clear(); }
