#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "QX/Ads/AdDetails.h"
#include "QX/Ads/AdFailure.h"
#include "QX/Ads/AdsController.h"
#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsConfig.h"
#include "QX/Ads/EarlyInterstitials/EarlyInterstitialsPlugin.h"
#include "QX/Ads/RewardedUaAnalytics/RewardedUaAnalyticsPlugin.h"
#include "QX/Utilities/ObservableBool.h"
#include "Runtime/Engine/Advertisement/AdvertisementTable.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Math/Rect.h"

namespace Quorvik::Third {

class OndrelCondition;

// The game side's ads controller: turns the configured units into the ad-type table, keeps the
// allow and show lists on OndrelCondition and serves the manager's per-type requests.
class OndrelController : public QX::Ads::AdsController {
public:
    using Ids = std::vector<std::string>;
    using Table = Quorvik::Engine::AdvertisementTable;
    static constexpr const char* INTER_EARLY = "inter_first";
    // The resource path of the controller template the manager instantiates.
    static constexpr const char* TemplatePath = "Ondrel/OndrelController";

    // The shipped template: the controller with its show conditions, the no-op provider factory
    // (units of provider Unknown load and show at once), the MAX and Odeeo provider factories
    // below it with their settings assets, and the Amazon pre-bid preloader factory. Registered
    // again after the templates were reset.
    static void RegisterTemplate();

    // A unit that never answers a rewarded load ends as a time-out after this many seconds and
    // frees the monetization area.
    float rewardLoadTimeoutSeconds = 10.0f;
    bool IsAgeRestricted = false;
    Vantor::Event<QX::Ads::Providers::IAdUnit*, const QX::Ads::AdFailure&> LoadError;

    void SetIsAgeRestrictedUser(bool value) override;

    // The core's own start-up stays reachable; the manager uses the one below.
    using QX::Ads::AdsController::Initialize;

    // With an analytics tracker the lifetime ad-watch counts are kept and reported to it.
    void Initialize(const OndrelManager::ConfigJson& value, const std::string& prefix, std::function<void(bool)> callback,
                    Vantor::Task<std::string> userId, QX::Analytics::IAnalyticsTracker* analyticsTracker = nullptr);
    bool Ready() const;
    std::pair<const Table*, bool> Units() const { return {cacheAds.get(), cacheAds != nullptr}; }

    void ShowBannerUnit(const Ids& units, const QX::Ads::Placement& placement);
    void HideBannerUnit(const Ids& units, const QX::Ads::Placement& placement = std::nullopt);
    std::pair<bool, Vantor::Rect> LayoutBannerUnit(const Ids& units);
    void ForceBannerUnit(const Ids& units);
    void RefreshBannerUnit(const Ids& units, bool refresh);
    bool ReadyBannerUnit(const Ids& units);
    std::optional<QX::Ads::AdDetails> DetailsBannerUnits(const Ids& units);

    void AllowInterUnit(const Ids& units, bool allow);
    bool AllowInterUnit(const Ids& units);
    bool ReadyInterUnit(const Ids& units);
    void ShowInterUnit(const Ids& units, const QX::Ads::Placement& placement, std::function<void(bool)> callback);
    void ForceInterUnit(const Ids& units);
    std::optional<QX::Ads::AdDetails> DetailsInterUnits(const Ids& units);

    void AllowRewardUnit(const Ids& units, bool allow);
    bool AllowRewardUnit(const Ids& units);
    bool ReadyRewardUnit(const Ids& units);
    void ShowRewardUnit(const Ids& units, const QX::Ads::Placement& placement,
                        std::function<void(std::pair<bool, bool>)> callback);
    void ForceRewardUnit(const Ids& units);
    std::optional<QX::Ads::AdDetails> DetailsRewardUnit(const Ids& units);

    bool CanPlayAudioAds(const QX::Ads::Placement& placement);
    void PlayAudioAds(const QX::Ads::Placement& placement, std::function<void(bool)> callback);

    void UpdateEarlyIntersConfig(const OndrelSettings::ConfigEarlyIntersJson* setting);
    QX::Ads::EarlyInterstitials::EarlyInterstitialsConfig BuildEarlyIntersConfig(
        const OndrelSettings::ConfigEarlyIntersJson& setting) const;
    // The plug-in's configuration; null without the plug-in.
    const QX::Ads::EarlyInterstitials::EarlyInterstitialsConfig* EarlyIntersConfig() const {
        return earlyIntersPlugin ? &earlyIntersPlugin->Config() : nullptr;
    }
    QX::Ads::EarlyInterstitials::EarlyInterstitialsPlugin* EarlyIntersPlugin() const { return earlyIntersPlugin.get(); }
    void UnregisterPlugins();
    // The stored lifetime count; 0 without an analytics tracker.
    int LifetimeRewardedAdsWatchCount() const;
    int LifetimeInterstitialWatchCount() const;
    std::optional<std::string> GetAudioAdsReport();
    std::optional<std::string> GetEarlyIntersReport() const;

    void Unit_OnLoadFailed(QX::Ads::Providers::IAdUnit* unit, const QX::Ads::AdFailure& failure);

private:
    enum class Format { Banner, Interstitial, Reward };
    Ids FilterUnits(Format format, const Ids& units) const;
    std::string Labels(Format format, const Ids& units) const;
    void LogUnits(Format format, const QX::Ads::Placement& placement, const Ids& units) const;
    void LogAllow(Format format, bool allow, const Ids& units) const;
    static bool Holds(const Ids& units, const std::string& id);

    OndrelCondition* conditionAds = nullptr;
    std::unique_ptr<Table> cacheAds;
    std::shared_ptr<QX::Utilities::ObservableBool> isBannerInitial;
    std::unique_ptr<QX::Ads::EarlyInterstitials::EarlyInterstitialsPlugin> earlyIntersPlugin;
    std::shared_ptr<QX::Ads::RewardedUaAnalytics::IAdWatchTrackingStorage> adWatchTrackingStorage;
    std::unique_ptr<QX::Ads::RewardedUaAnalytics::RewardedUaAnalyticsPlugin> rewardedUaPlugin;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Quorvik::Third
