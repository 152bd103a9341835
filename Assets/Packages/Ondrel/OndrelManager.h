#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelAdUnitJson.h"
#include "Assets/Packages/Ondrel/OndrelRecordJson.h"
#include "QX/Ads/AdDetails.h"
#include "QX/Ads/AdFailure.h"
#include "QX/Ads/AdsControllerConfig.h"
#include "QX/Ads/Info/RevenuePaidInfo.h"
#include "QX/Ads/Providers/IAdUnit.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Async/Coroutine.h"
#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/Dev/Facade/IDevWindow.h"
#include "Vantor/Async/CancellationToken.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Core/Ref.h"
#include "QX/Ads/IAdsSessionValues.h"
#include "QX/Privacy/AgeVerificationFlow.h"
#include "QX/Privacy/PrivacyConfig.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Setting/SettingAsset.h"

namespace QX::Analytics {
class BasicEventTracker;
}

namespace Quorvik::Third {

class OndrelController;

// The engine's ad facade's manager over the in-house ad SDK: starts the SDK in the launcher's
// third phase, answers the facade's per-type requests through the controller, and queues revenue
// and error reports for the facade's drains.
class OndrelManager : public Quorvik::Engine::AdvertisementManager {
public:
    using Ids = std::vector<std::string>;
    // Pre-bid identifiers; read by nothing.
    struct ConfigAmazonJson {
        std::string key;
        std::string slotReward;
        std::string slotInter;
        std::string slotBanner;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ConfigAmazonJson>& table);
    };
    // "ondrel_config".
    struct ConfigJson : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::ImportBundleJsonOf<ConfigJson> {
        static constexpr const char* FullTypeName = "Quorvik.Third.OndrelManager+ConfigJson";
        std::shared_ptr<QX::Ads::AdsControllerConfig> config;
        OndrelAdUnitsJson adUnits;
        ConfigAmazonJson amazon;
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::MemorySync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ConfigJson>& table);
    };

    // The game progress the live controller keeps in its session values.
    static inline std::shared_ptr<QX::Ads::IAdsSessionValues> sessionValues;
    // 0 without a controller.
    static int32_t AdsGameProgress() { return sessionValues ? sessionValues->GameProgress() : 0; }

    static Quorvik::Engine::DevValue& OndrelSetup();

    OndrelManager();
    ~OndrelManager() override;

    // The template of the controller object (with its OndrelCondition and provider factories).
    std::string controllerTemplate = "Ondrel/OndrelController";  // OndrelController::TemplatePath
    // The analytics tracker's template (BasicEventTracker::TemplatePath); none registered there:
    // no tracker, and the controller counts no watches.
    std::string analyticsTrackerTemplate = "Ondrel/BasicEventTracker";

    OndrelController* Instance() const;
    // The live analytics tracker; null without one.
    QX::Analytics::BasicEventTracker* AnalyticsTracker() const;
    bool IsAgeRestricted() const;
    void UpdateGameProgress();
    void UpdateEarlyIntersConfig();
    void AudioIconPosition(const Vantor::Rect* rect);

    // Start-up.
    bool ThirdManager(ThirdFactory& factory) override;
    virtual Vantor::Task<ThirdPair> ThirdManager(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerExtra(ConfigJson value, Vantor::CancellationToken token);
    virtual int32_t GetGameProgress() { return 0; }
    virtual int32_t GetWatchedRewardsCount();
    virtual bool Config(ConfigJson& value);
    virtual Vantor::Routine ConfigAttribution();
    virtual bool ConfigAttributionUser(std::optional<std::string>& id);
    Vantor::Task<std::string> FetchUserId();

    // Converters.
    virtual std::string InfoSystem(const std::optional<std::string>& mediation);
    virtual std::string InfoNetwork(const std::optional<std::string>& network, const std::string& system);
    virtual AdFormat InfoFormat(QX::Ads::Ad ad);
    virtual Quorvik::Engine::AdvertisementConst::ErrorReason InfoReason(QX::Ads::AdFailureReason reason);
    virtual std::string InfoAd(QX::Ads::Ad ad);
    virtual std::string InfoType(QX::Ads::Ad ad, const std::string& unitId);
    virtual UnitInfo InfoDetails(QX::Ads::Ad ad, const std::optional<QX::Ads::AdDetails>& details);
    virtual RevenueInfo InfoRevenue(const QX::Ads::Info::RevenuePaidInfo& info);
    virtual ErrorInfo InfoError(QX::Ads::Ad ad, const std::string& unitId, const QX::Ads::AdFailure& failure);

    // Per-kind operations bound into the delegate records.
    virtual TypesInfo RewardTypes();
    virtual Ids RewardUnits(const TypesInfo& types);
    virtual UnitInfo RewardInfo(const TypesInfo& types);
    virtual bool RewardAllow(const TypesInfo& types);
    virtual void RewardAllow(const TypesInfo& types, bool allow);
    virtual bool RewardExist(const TypesInfo& types);
    virtual void RewardWatch(const TypesInfo& types, const std::string& placement, RewardResult callback);
    virtual TypesInfo InterTypes();
    virtual Ids InterUnits(const TypesInfo& types);
    virtual UnitInfo InterInfo(const TypesInfo& types);
    virtual bool InterAllow(const TypesInfo& types);
    virtual void InterAllow(const TypesInfo& types, bool allow);
    virtual bool InterExist(const TypesInfo& types);
    virtual void InterWatch(const TypesInfo& types, const std::string& placement, InterResult callback);
    virtual TypesInfo BannerTypes();
    virtual Ids BannerUnits(const TypesInfo& types);
    virtual UnitInfo BannerInfo(const TypesInfo& types);
    virtual bool BannerExist(const TypesInfo& types);
    virtual void BannerActive(const TypesInfo& types, const std::string& placement, bool active);
    virtual Vantor::Rect BannerPoints(const TypesInfo& types);
    virtual bool IsAudioAdAllowed(const std::string& placement);
    virtual void ShowAudioAd(const std::string& placement, std::function<void(bool)> callback);

    std::vector<Quorvik::Engine::AdvertisementConst::BannerInfo> ProcessBanner() override;
    std::vector<Quorvik::Engine::AdvertisementConst::InterInfo> ProcessInter() override;
    std::vector<Quorvik::Engine::AdvertisementConst::RewardInfo> ProcessReward() override;
    using Quorvik::Engine::AdvertisementManager::ProcessBanner;
    using Quorvik::Engine::AdvertisementManager::ProcessInter;
    using Quorvik::Engine::AdvertisementManager::ProcessReward;
    // Each queued record once: the queue is swapped out under the lock, which is released before
    // the engine's handlers run.
    std::vector<RevenueInfo> ProcessRevenue() override;
    std::vector<ErrorInfo> ProcessErrors() override;
    // A handler that throws loses its own record only: the rest of the batch still goes out and
    // the engine's drain keeps running.
    void IImpression_FireOnRevenue(Quorvik::Engine::AdvertisementManager* manager, const RevenueInfo& revenue) override;
    void IImpression_FireOnError(Quorvik::Engine::AdvertisementManager* manager, const ErrorInfo& info) override;

    // The controller's reports; each is queued after one update pass.
    void Ondrel_OnRevenuePaid(const QX::Ads::Info::RevenuePaidInfo& info);
    void Ondrel_OnAnyAdErrorOccured(QX::Ads::Ad ad, QX::Ads::Providers::IAdUnit* unit, const QX::Ads::AdFailure& failure);
    void Ondrel_OnLoadError(QX::Ads::Providers::IAdUnit* unit, const QX::Ads::AdFailure& failure);

    // The developer console's "Ondrel" and "Age Verification" menus.
    virtual void Dev_OnDebug(Quorvik::Engine::IDevDebug& debug);
    // Further entries of the "Audio Ads" window; none here.
    virtual void DebugAudioTrigger(Quorvik::Engine::IDevWindow&) {}
    static void AgeVerificationMenu(Quorvik::Engine::IDevMenu& menu);

    const Vantor::Rect& Native() const { return native; }
    void SetNative(Vantor::Rect rect) { native = rect; }

protected:
    void AwakeManager() override;
    Vantor::Routine LaunchManager() override;
    void DestroyManager() override;
    void Log(const std::string& text);
    // A frame routine as a step of the update queue: it runs on this component (ending with it)
    // and the step waits for its end. The update queue itself steps only coroutines and waits,
    // and would drop a routine handed to it.
    Quorvik::Engine::Coroutine RoutineSteps(Vantor::Routine routine);

private:
    void DestroyController();
    void OndrelMenu(Quorvik::Engine::IDevMenu& menu);
    void AudioWindow(Quorvik::Engine::IDevWindow& window);
    Vantor::EventHandle debugHandle;

    std::mutex OndrelLock;
    Vantor::Ref<OndrelController> instance;
    // The privacy settings and the start-up's age verification, which lives as long as the
    // manager (a run that blocks entry waits on it for good).
    std::shared_ptr<QX::Privacy::PrivacyConfig> privacyConfig;
    std::unique_ptr<QX::Privacy::AgeVerificationFlow> ageVerification;
    Vantor::Ref<QX::Analytics::BasicEventTracker> analyticsTrackerInstance;
    Vantor::Rect native;
    Quorvik::Engine::DevValue debugValueRevenue;
    Quorvik::Engine::DevValue debugValueErrors;
    std::string debugValueEnable = "manager.ondrel.debug";
    std::vector<RevenueInfo> revenues;
    std::vector<ErrorInfo> errors;
    std::vector<Vantor::EventHandle> handles;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Quorvik::Third
