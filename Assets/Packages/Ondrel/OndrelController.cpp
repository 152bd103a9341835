/*
 * Turns the configured ad units into a running ads core and answers banner, interstitial, rewarded
 * and audio requests for them. Initialize comes first: it fills the ad-type table, seeds the allow
 * list, completes the core's config, registers the plug-ins and then starts the core. Show
 * requests narrow the ids through the table, put them on the show list of OndrelCondition and hand
 * over to the core, while the force requests go to OndrelMediation directly. Callbacks that may
 * outlive the controller hold a weak reference to its alive flag and test it before they touch a
 * member.
 */
#include "Assets/Packages/Ondrel/OndrelController.h"

#include <algorithm>
#include <cstdio>

#include "Assets/Packages/Ondrel/OndrelCondition.h"
#include "Assets/Packages/Ondrel/OndrelMediation.h"
#include "QX/Ads/AdMob/AdMobAdsProviderFactory.h"
#include "QX/Ads/AdUnits.h"
#include "QX/Ads/AppLovin/ApplovinAdsProviderFactory.h"
#include "QX/Ads/Odeeo/OdeeoAdsProviderFactory.h"
#include "QX/Ads/Preloader/AmazonAdsPreloaderFactory.h"
#include "QX/Ads/Providers/NoAdsProviderFactory.h"
#include "QX/Ads/RewardedUaAnalytics/DefaultAdWatchTrackingStorage.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/Services/Mediation/MobileAdsFake.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Third {

using namespace QX::Ads;
using Quorvik::Engine::Dev;
using Quorvik::Engine::EnumUtils;

namespace {

void Log(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message("OndrelController", text);
}

// The names follow the order of the Format enum, whose value is the index. The index is not
// checked, so a new format needs its name added here.
const char* FormatName(int format) {
    static const char* const names[] = {"Banner", "Interstitial", "Reward"};
    return names[format];
}

std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "," : "") + parts[i];
    return text;
}

// Null entries are skipped, and an empty list counts as not ready.
template <class U>
bool AnyReady(const AdUnits::Units<U>& units) {
    return std::any_of(units.begin(), units.end(), [](const auto& u) { return u && u->IsReady(); });
}

}  // namespace

void OndrelController::RegisterTemplate() {
    Vantor::Templates::Register(TemplatePath, [] {
        auto* object = Vantor::SceneObject::Create("OndrelController");
        object->AddComponent<Providers::NoAdsProviderFactory>();
        Providers::ApplovinStaticAdsSettings::Register();
        auto* max = Vantor::SceneObject::Create("Applovin", object->transform())->AddComponent<Providers::ApplovinAdsProviderFactory>();
        max->settings = Vantor::Resources::Load<Providers::ApplovinStaticAdsSettings>(Providers::ApplovinStaticAdsSettings::ResourcePath);
        Vantor::SceneObject::Create("AdMob", object->transform())->AddComponent<Providers::AdMobAdsProviderFactory>();
        Providers::OdeeoSdkSettings::Register();
        auto* odeeo = Vantor::SceneObject::Create("Odeeo", object->transform())->AddComponent<Providers::OdeeoAdsProviderFactory>();
        odeeo->Settings = Vantor::Resources::Load<Providers::OdeeoSdkSettings>(Providers::OdeeoSdkSettings::ResourcePath);
        Config::AmazonAdsSettings::Register();
        auto* amazon = object->AddComponent<Preloader::AmazonAdsPreloaderFactory>();
        // Takes the settings the MAX factory received, so max->settings has to be assigned before
        // this line.
        amazon->applovinAdsSettings = max->settings;
        amazon->amazonAdsSettings = Vantor::Resources::Load<Config::AmazonAdsSettings>(Config::AmazonAdsSettings::ResourcePath);
        // Initialize looks this component up with GetComponent. Without it conditionAds stays null
        // and Ready never turns true.
        object->AddComponent<OndrelCondition>();
        object->AddComponent<OndrelController>();
        return object;
    });
}

// Keeps the value readable in IsAgeRestricted as well as passing it to the core.
void OndrelController::SetIsAgeRestrictedUser(bool value) {
    IsAgeRestricted = value;
    AdsController::SetIsAgeRestrictedUser(value);
}

bool OndrelController::Holds(const Ids& units, const std::string& id) {
    return std::find(units.begin(), units.end(), id) != units.end();
}

// The order of the steps matters: the table is filled before BuildEarlyIntersConfig reads it, and
// the allow list, config, plug-ins and stage log are in place before the core starts. The value is
// const, but its unit settings and config are reached through pointers, so the names and unit
// lists written here are visible to the caller too.
void OndrelController::Initialize(const OndrelManager::ConfigJson& value, const std::string& prefix,
                                  std::function<void(bool)> callback, Vantor::Task<std::string> userId,
                                  QX::Analytics::IAnalyticsTracker* analyticsTracker) {
    // Google Mobile Ads raises its ad events on the main thread from here on.
    Vantor::MobileAdsFake::Instance().SetRaiseAdEventsOnMainThread(true);
    cacheAds = std::make_unique<Table>(prefix);
    const auto& units = value.adUnits;
    // A unit without settings still enters the table, with an empty id. The allow list and the
    // core's records below leave it out.
    for (const auto& unit : units.banners) cacheAds->CacheBanner({unit.type, unit.settings ? unit.settings->AndroidId : ""});
    for (const auto& unit : units.inters) cacheAds->CacheInter({unit.type, unit.settings ? unit.settings->AndroidId : ""});
    for (const auto& unit : units.rewards) cacheAds->CacheReward({unit.type, unit.settings ? unit.settings->AndroidId : ""});

    conditionAds = GetComponent<OndrelCondition>();
    // Units with disableAutoLoad stay off the list at start; AllowInterUnit and AllowRewardUnit
    // can add their ids later.
    Ids allow;
    for (const auto* list : {&units.banners, &units.inters, &units.rewards})
        for (const auto& unit : *list)
            if (!unit.disableAutoLoad && unit.settings) allow.push_back(unit.settings->AndroidId);
    if (conditionAds) conditionAds->AddAllowUnits(&allow);

    // Collects the settings objects themselves, not copies, and names each after its ad type.
    // Units without settings are dropped, so the result can be shorter than the list.
    auto records = [](const std::vector<OndrelAdUnitJson>& list) {
        Config::AdUnitsConfig::Units out;
        for (const auto& unit : list) {
            if (!unit.settings) continue;
            unit.settings->Name = unit.type;
            out.push_back(unit.settings);
        }
        return out;
    };
    auto banners = records(units.banners);
    auto inters = records(units.inters);
    auto rewards = records(units.rewards);
    std::shared_ptr<AdsControllerConfig> config = value.config;
    if (config) {
        if (!config->adUnits) config->adUnits = std::make_shared<Config::AdUnitsConfig>();
        // The core gets one banner, the first with settings; further ones stay in the table only.
        // Without a banner the config keeps the one it had, whereas the interstitial and rewarded
        // lists are replaced even by empty ones.
        if (!banners.empty()) config->adUnits->Banner = banners.front();
        config->adUnits->Interstitials = std::move(inters);
        config->adUnits->RewardedAds = std::move(rewards);
    }

    // The core never brings the banner up by itself: only ShowBannerUnit does.
    isBannerInitial = IsBannerEnabled().GetDependency(false);
    isBannerInitial->SetValue(false);
    EnableAd(Ad::Banner, false);

    // The member owns the plug-in and the core receives a plain pointer, so the object has to stay
    // alive while it is registered.
    earlyIntersPlugin = std::make_unique<EarlyInterstitials::EarlyInterstitialsPlugin>(
        *this, BuildEarlyIntersConfig(OndrelSettings::EarlyIntersConfig()));
    RegisterPlugin(earlyIntersPlugin.get());
    if (analyticsTracker != nullptr) {
        adWatchTrackingStorage = std::make_shared<RewardedUaAnalytics::DefaultAdWatchTrackingStorage>();
        rewardedUaPlugin =
            std::make_unique<RewardedUaAnalytics::RewardedUaAnalyticsPlugin>(*this, analyticsTracker, adWatchTrackingStorage);
        RegisterPlugin(rewardedUaPlugin.get());
    }

    // Subscribed before the core starts, so that stages raised during the start are logged as
    // well.
    InitializationStageChanged += [](AdsInitializationStage stage) {
        Log("[AdsInit] Stage: " + EnumUtils::Name(stage));
    };
    // The start can finish after this controller is destroyed. The flag dies with the controller,
    // and the callback then returns without touching a member and without calling the caller's
    // callback.
    std::weak_ptr<bool> live = alive;
    AdsController::Initialize(config, std::move(userId), [this, live, callback = std::move(callback)](bool result) {
        if (live.expired()) return;
        Log(std::string("[AdsInit] Callback fired, result=") + (result ? "True" : "False") +
            ", stage=" + EnumUtils::Name(InitializationStage()));
        // Load failures are hooked up even when the result is false, as long as the unit registry
        // exists.
        if (auto* registry = AdUnits()) {
            auto subscribe = [this](const auto& list) {
                for (auto it = list.rbegin(); it != list.rend(); ++it)
                    if (*it)
                        (*it)->LoadFailed += [this](Providers::IAdUnit& unit, const AdFailure& failure) {
                            Unit_OnLoadFailed(&unit, failure);
                        };
            };
            subscribe(registry->MainInterstitial);
            subscribe(registry->MainRewardedAd);
            subscribe(registry->Banner);
            subscribe(registry->ReserveInterstitial);
            subscribe(registry->ReserveRewardedAd);
            subscribe(registry->PostbidInterstitial);
            subscribe(registry->PostbidRewarded);
            subscribe(registry->SecondInterstitial);
        }
        // Done before the caller's callback, so the new delay is already set when the caller
        // reacts to a successful start.
        if (result) OverrideRetryDelay(16, 128);
        if (callback) callback(result);
    });
}

// Needs both the core's unit registry and the condition component found by Initialize. The request
// methods dereference the two without further checks, so they have to test this first.
bool OndrelController::Ready() const { return AdUnits() != nullptr && conditionAds != nullptr; }

// Keeps the ids the table's lookup for this format accepts, in the order asked for and with
// repeats. Before Initialize there is no table and the result is empty.
OndrelController::Ids OndrelController::FilterUnits(Format format, const Ids& units) const {
    Ids out;
    if (!cacheAds) return out;
    for (const auto& id : units) {
        const bool on = format == Format::Banner         ? cacheAds->BannerDevs(id)
                        : format == Format::Interstitial ? cacheAds->InterDevs(id)
                                                         : cacheAds->RewardDevs(id);
        if (on) out.push_back(id);
    }
    return out;
}

// An id "abc" that the table lists under type "inter_first" is written as "inter_first:abc"; an
// unknown one stays "abc". The fallback matters for LogAllow, which receives ids that have not
// been filtered.
std::string OndrelController::Labels(Format format, const Ids& units) const {
    std::vector<std::string> labels;
    for (const auto& id : units) {
        std::string type;
        const bool found = cacheAds && (format == Format::Banner         ? cacheAds->BannerTypes(id, type)
                                        : format == Format::Interstitial ? cacheAds->InterTypes(id, type)
                                                                         : cacheAds->RewardTypes(id, type));
        labels.push_back(found ? type + ":" + id : id);
    }
    return Join(labels);
}

void OndrelController::LogUnits(Format format, const Placement& placement, const Ids& units) const {
    Log(std::string("Filter=<") + FormatName(static_cast<int>(format)) + "> placement=<" + placement.value_or("") +
        "> adunits=<" + Labels(format, units) + ">");
}

void OndrelController::LogAllow(Format format, bool allow, const Ids& units) const {
    Log(std::string("Allow=<") + (allow ? "True" : "False") + "> type=<" + FormatName(static_cast<int>(format)) +
        "> adunits=<" + Labels(format, units) + ">");
}

// The ids go on the show list and the format is switched on before ShowBanner, because Initialize
// and HideBannerUnit leave the banner format disabled.
void OndrelController::ShowBannerUnit(const Ids& units, const Placement& placement) {
    if (!Ready()) return;
    const Ids filtered = FilterUnits(Format::Banner, units);
    conditionAds->AddShowUnits(&filtered);
    LogUnits(Format::Banner, placement, filtered);
    EnableAd(Ad::Banner, true);
    ShowBanner(placement);
}

// Undoes ShowBannerUnit and disables the format again. The ids decide only what leaves the show
// list; the banner is hidden whichever ids are passed, and the placement is not used.
void OndrelController::HideBannerUnit(const Ids& units, const Placement&) {
    if (!Ready()) return;
    const Ids filtered = FilterUnits(Format::Banner, units);
    conditionAds->RemoveShowUnits(&filtered);
    HideBanner();
    EnableAd(Ad::Banner, false);
}

// The first value tells whether the core's banner is among the units asked for; only the front
// entry is examined, as Initialize configures a single banner. The result can be true with a
// default rectangle when there is no mediation instance, so true alone does not prove that a
// layout was read.
std::pair<bool, Vantor::Rect> OndrelController::LayoutBannerUnit(const Ids& units) {
    if (!Ready() || AdUnits()->Banner.empty() || !AdUnits()->Banner.front()) return {false, Vantor::Rect()};
    const std::string id = AdUnits()->Banner.front()->AdUnitId();
    if (!Holds(FilterUnits(Format::Banner, units), id)) return {false, Vantor::Rect()};
    auto mediation = OndrelMediation::Instance;
    return {true, mediation ? mediation->GetBannerLayout(id) : Vantor::Rect()};
}

// Loads through the mediation directly, without consulting the allow list here. With no mediation
// instance the call does nothing.
void OndrelController::ForceBannerUnit(const Ids& units) {
    if (!Ready()) return;
    if (auto mediation = OndrelMediation::Instance)
        for (const auto& id : FilterUnits(Format::Banner, units)) mediation->LoadBanner(id);
}

void OndrelController::RefreshBannerUnit(const Ids& units, bool refresh) {
    if (!Ready()) return;
    if (auto mediation = OndrelMediation::Instance)
        for (const auto& id : FilterUnits(Format::Banner, units))
            refresh ? mediation->StartBannerAutoRefresh(id) : mediation->StopBannerAutoRefresh(id);
}

bool OndrelController::ReadyBannerUnit(const Ids& units) {
    if (!Ready()) return false;
    const Ids filtered = FilterUnits(Format::Banner, units);
    // A banner counts as ready once it has details of a loaded ad; the other formats ask IsReady
    // instead.
    for (const auto& unit : AdUnits()->Banner)
        if (unit && unit->LoadedAdDetails() && Holds(filtered, unit->AdUnitId())) return true;
    return false;
}

// Matches the ids as given, without the table's filter, so this can return details for a unit that
// ReadyBannerUnit leaves out.
std::optional<AdDetails> OndrelController::DetailsBannerUnits(const Ids& units) {
    if (!Ready()) return std::nullopt;
    for (const auto& unit : AdUnits()->Banner)
        if (unit && Holds(units, unit->AdUnitId()))
            if (auto details = unit->LoadedAdDetails()) return details;
    return std::nullopt;
}

// Acts only when the allow list changes, so repeating a call neither logs nor loads again. With a
// already allowed, allowing a and b adds b and then calls Load on both, since the loop goes by the
// request and not by what was new. If the core cannot load yet, the ids just stay on the list.
void OndrelController::AllowInterUnit(const Ids& units, bool allow) {
    if (!Ready()) return;
    if (allow) {
        if (!conditionAds->AddAllowUnits(&units)) return;
        LogAllow(Format::Interstitial, true, units);
        if (IsReadyToLoadAds())
            for (const auto& unit : AdUnits()->MainInterstitial)
                if (unit && Holds(units, unit->AdUnitId())) unit->Load();
    } else if (conditionAds->RemoveAllowUnits(&units)) {
        LogAllow(Format::Interstitial, false, units);
        SyncConditions();
    }
}

// An empty list of units gives true once the controller is ready, because ContainsAllowUnits has
// nothing to miss.
bool OndrelController::AllowInterUnit(const Ids& units) { return Ready() && conditionAds->ContainsAllowUnits(&units); }

bool OndrelController::ReadyInterUnit(const Ids& units) {
    if (!Ready()) return false;
    // Main units count only if the table keeps their id. With all ids filtered out the answer
    // rests on the reserve and postbid units alone.
    for (const auto& id : FilterUnits(Format::Interstitial, units))
        for (const auto& unit : AdUnits()->MainInterstitial)
            if (unit && unit->AdUnitId() == id && unit->IsReady()) return true;
    // Reserve and postbid units serve whatever types were asked for.
    return AnyReady(AdUnits()->ReserveInterstitial) || AnyReady(AdUnits()->PostbidInterstitial);
}

// The filtered ids stay on the show list from here until the result arrives. A controller that is
// not ready still answers, with false, so the caller is not left waiting.
void OndrelController::ShowInterUnit(const Ids& units, const Placement& placement, std::function<void(bool)> callback) {
    if (!Ready()) {
        if (callback) callback(false);
        return;
    }
    const Ids filtered = FilterUnits(Format::Interstitial, units);
    // Has to come before ShowInterstitial: if the result arrived inside that call, ids added
    // afterwards would stay on the list with nothing left to remove them.
    conditionAds->AddShowUnits(&filtered);
    LogUnits(Format::Interstitial, placement, filtered);
    Log("[ShowInterUnit] placement: " + placement.value_or("") +
        ", levelProgress:" + std::to_string(SessionValues().GameProgress()));
    std::weak_ptr<bool> live = alive;
    ShowInterstitial(placement, [this, live, filtered, callback = std::move(callback)](const AdCallbackResult& result) {
        // Only the list access depends on the controller being alive. The caller gets the result
        // either way, unlike in the start-up callback.
        if (!live.expired() && conditionAds) conditionAds->RemoveShowUnits(&filtered);
        if (callback) callback(result.Success);
    });
}

void OndrelController::ForceInterUnit(const Ids& units) {
    if (!Ready()) return;
    if (auto mediation = OndrelMediation::Instance)
        for (const auto& id : FilterUnits(Format::Interstitial, units)) mediation->LoadInterstitial(id);
}

// Looks at main units only and wants them ready, with details present; a ready unit without
// details is passed over and the search goes on.
std::optional<AdDetails> OndrelController::DetailsInterUnits(const Ids& units) {
    if (!Ready()) return std::nullopt;
    for (const auto& unit : AdUnits()->MainInterstitial)
        if (unit && Holds(units, unit->AdUnitId()) && unit->IsReady())
            if (auto details = unit->LoadedAdDetails()) return details;
    return std::nullopt;
}

// Works like AllowInterUnit, with the main rewarded units. Both formats share one allow list, so
// an id added through either method is allowed for both.
void OndrelController::AllowRewardUnit(const Ids& units, bool allow) {
    if (!Ready()) return;
    if (allow) {
        if (!conditionAds->AddAllowUnits(&units)) return;
        LogAllow(Format::Reward, true, units);
        if (IsReadyToLoadAds())
            for (const auto& unit : AdUnits()->MainRewardedAd)
                if (unit && Holds(units, unit->AdUnitId())) unit->Load();
    } else if (conditionAds->RemoveAllowUnits(&units)) {
        LogAllow(Format::Reward, false, units);
        SyncConditions();
    }
}

bool OndrelController::AllowRewardUnit(const Ids& units) { return Ready() && conditionAds->ContainsAllowUnits(&units); }

// As for interstitials, a ready reserve or postbid unit makes this true even if no requested id
// matches.
bool OndrelController::ReadyRewardUnit(const Ids& units) {
    if (!Ready()) return false;
    for (const auto& id : FilterUnits(Format::Reward, units))
        for (const auto& unit : AdUnits()->MainRewardedAd)
            if (unit && unit->AdUnitId() == id && unit->IsReady()) return true;
    return AnyReady(AdUnits()->ReserveRewardedAd) || AnyReady(AdUnits()->PostbidRewarded);
}

// Follows the steps of ShowInterUnit, but the core loads the ad as part of the request. Both
// values of the pair carry the same success flag, so a time-out that ends without success reaches
// the caller as two false values.
void OndrelController::ShowRewardUnit(const Ids& units, const Placement& placement,
                                      std::function<void(std::pair<bool, bool>)> callback) {
    if (!Ready()) {
        if (callback) callback({false, false});
        return;
    }
    const Ids filtered = FilterUnits(Format::Reward, units);
    conditionAds->AddShowUnits(&filtered);
    LogUnits(Format::Reward, placement, filtered);
    std::weak_ptr<bool> live = alive;
    // A finite load time-out: a unit that never answers would otherwise hold the area for good.
    LoadAndShowRewardedAd(placement, rewardLoadTimeoutSeconds,
                          [this, live, filtered, callback = std::move(callback)](const AdCallbackResult& result) {
                              if (!live.expired() && conditionAds) conditionAds->RemoveShowUnits(&filtered);
                              if (callback) callback({result.Success, result.Success});
                          });
}

void OndrelController::ForceRewardUnit(const Ids& units) {
    if (!Ready()) return;
    if (auto mediation = OndrelMediation::Instance)
        for (const auto& id : FilterUnits(Format::Reward, units)) mediation->LoadRewardedAd(id);
}

std::optional<AdDetails> OndrelController::DetailsRewardUnit(const Ids& units) {
    if (!Ready()) return std::nullopt;
    // Searches main, then reserve, then postbid units and returns the first match, so a main unit
    // wins when several are ready. Unlike ReadyRewardUnit, the reserve and postbid units must
    // match a requested id here.
    for (const auto* list : {&AdUnits()->MainRewardedAd, &AdUnits()->ReserveRewardedAd, &AdUnits()->PostbidRewarded})
        for (const auto& unit : *list)
            if (unit && Holds(units, unit->AdUnitId()) && unit->IsReady())
                if (auto details = unit->LoadedAdDetails()) return details;
    return std::nullopt;
}

// The order relies on short-circuiting: the core's state and conditions are not queried until
// Ready holds.
bool OndrelController::CanPlayAudioAds(const Placement& placement) {
    return Ready() && IsReadyToLoadAds() && !IsAdsBusy() && AdsConditions().CanPlayAudioAds(placement);
}

// Does not ask CanPlayAudioAds itself, so callers that need its answer have to call it first. No
// show list entry is made, since CanShowAdUnit lets audio through regardless.
void OndrelController::PlayAudioAds(const Placement& placement, std::function<void(bool)> callback) {
    if (!Ready()) {
        if (callback) callback(false);
        return;
    }
    Log("[PlayAudioAds] placement: " + placement.value_or(""));
    ShowAudioIcon(placement, [callback = std::move(callback)](const AdCallbackResult& result) {
        // A dismissed audio ad is reported as true, whereas the interstitial and rewarded
        // callbacks pass on Success alone.
        if (callback) callback(result.Success || result.IsDismissed());
    });
}

// Sorts the table's interstitials by type: those of type INTER_EARLY become early units and the
// others late ones. Without a table both lists stay empty.
EarlyInterstitials::EarlyInterstitialsConfig OndrelController::BuildEarlyIntersConfig(
    const OndrelSettings::ConfigEarlyIntersJson& setting) const {
    EarlyInterstitials::EarlyInterstitialsConfig config;
    if (cacheAds)
        for (const auto& [unit, dev] : cacheAds->InterUnits())
            (unit.first == INTER_EARLY ? config.EarlyUnitIds : config.LateUnitIds).push_back(unit.second);
    for (const auto& stage : setting.stages) config.Stages.push_back({stage.PriceFloor, stage.MaxLevel});
    config.PriceFloorReductionMultiplier = setting.priceFloorReductionMultiplier;
    // Shifts the level down by one and stops at 0: a setting of 5 gives 4, while 1 and 0 both give
    // 0.
    config.ActivationLevel = setting.activationLevel - 1 > 0 ? setting.activationLevel - 1 : 0;
    return config;
}

// Rebuilds the whole configuration, unit lists included, rather than changing single values. A
// null setting or a missing plug-in leaves everything as it is.
void OndrelController::UpdateEarlyIntersConfig(const OndrelSettings::ConfigEarlyIntersJson* setting) {
    if (setting == nullptr || !earlyIntersPlugin) return;
    earlyIntersPlugin->UpdateConfig(BuildEarlyIntersConfig(*setting));
}

// Only takes the plug-ins off the core. The objects stay owned here, so EarlyIntersConfig and the
// watch counts can still be read afterwards.
void OndrelController::UnregisterPlugins() {
    if (earlyIntersPlugin) {
        // The game is going: its discounts stay saved for the next run.
        earlyIntersPlugin->KeepSavedStatesOnDisable();
        UnregisterPlugin(earlyIntersPlugin.get());
    }
    if (rewardedUaPlugin) UnregisterPlugin(rewardedUaPlugin.get());
}

int OndrelController::LifetimeRewardedAdsWatchCount() const {
    return adWatchTrackingStorage ? adWatchTrackingStorage->LifetimeRewardedAdsWatchCount() : 0;
}

int OndrelController::LifetimeInterstitialWatchCount() const {
    return adWatchTrackingStorage ? adWatchTrackingStorage->LifetimeInterstitialWatchCount() : 0;
}

std::optional<std::string> OndrelController::GetAudioAdsReport() {
    auto config = Config();
    if (!config || !config->adUnits || !config->adUnits->Audio) return std::nullopt;
    const auto& audio = *config->adUnits->Audio;
    // Gives the age of the last show in whole seconds: shown at 100 with the clock at 130.4, it
    // reads "30s". A missing time, or one of 0 or less, reads "never".
    auto shown = [this](Ad ad) -> std::string {
        const auto last = SessionValues().GetLastTimeAdWasShown(ad);
        if (!last || *last <= 0) return "never";
        char text[32];
        std::snprintf(text, sizeof text, "%.0fs", Vantor::Time::realtimeSinceStartupAsDouble() - *last);
        return text;
    };
    auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    return "Unit: " + audio.AndroidId + ", provider: " + EnumUtils::Name(audio.Provider) + "\n" +
           "GameProgress: " + std::to_string(SessionValues().GameProgress()) + "\n" +
           "Ready: " + flag(IsReadyToLoadAds()) + ", busy: " + flag(IsAdsBusy()) + "\n" +
           "Format: " + flag(IsAdFormatEnabled(Ad::Audio)) + ", playback: " + flag(IsAudioAdEnabled().Value()) + "\n" +
           "Shown audio: " + shown(Ad::Audio) + ", inter: " + shown(Ad::Interstitial) + ", reward: " + shown(Ad::Rewarded);
}

// Gives one line per stage, such as "[0] PriceFloor: 2.5, MaxLevel:10", and no text at all without
// the plug-in.
std::optional<std::string> OndrelController::GetEarlyIntersReport() const {
    const auto* earlyIntersConfig = EarlyIntersConfig();
    if (!earlyIntersConfig) return std::nullopt;
    // Numbers in the engine's invariant shortest form.
    std::string text = "PriceFloorReductionMultiplier: " +
                       Engine::StringExtension::ExtToString(earlyIntersConfig->PriceFloorReductionMultiplier) +
                       "\nEarly inters stages:\n";
    for (std::size_t i = 0; i < earlyIntersConfig->Stages.size(); ++i)
        text += "[" + std::to_string(i) + "] PriceFloor: " +
                Engine::StringExtension::ExtToString(earlyIntersConfig->Stages[i].PriceFloor) +
                ", MaxLevel:" + std::to_string(earlyIntersConfig->Stages[i].MaxLevel) + " \n";
    return text;
}

// Merges the failure events of the single units, hooked up in Initialize, into the one LoadError
// event, so listeners need not know the units.
void OndrelController::Unit_OnLoadFailed(Providers::IAdUnit* unit, const AdFailure& failure) {
    if (unit == nullptr) return;
    LoadError.Raise(unit, failure);
}

}  // namespace Quorvik::Third
