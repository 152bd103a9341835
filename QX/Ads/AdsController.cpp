/*
 * Runs the app's ads from start-up to show requests. Initialize checks the config and builds
 * providers, units and helpers; StartupRoutine and CompletionRoutine then move stage_ forward, and
 * many public calls are refused until it has come far enough. Load results of full-screen units
 * pass through plugins, postbid controller, loader and loading observer, in that order. A show
 * request passes the gates and goes to a command object, which reports back through callbacks such
 * as OnStepStarted, OnError and OnComplete, and these raise the public events.
 */
#include "QX/Ads/AdsController.h"

#include <exception>

#include "QX/Ads/AdChannelExtensions.h"
#include "QX/Ads/AdsPrepareStepRegistry.h"
#include "QX/Ads/AdsSessionValues.h"
#include "QX/Ads/Loader/ParallelAdsLoader.h"
#include "QX/Ads/Loader/SequentialAdsLoader.h"
#include "QX/Ads/MultiUnitDoubleInterstitialCommand.h"
#include "QX/Ads/MultiUnitInterstitialCommand.h"
#include "QX/Ads/MultiUnitRewardedCommand.h"
#include "QX/Ads/PreloadAdsCommand.h"
#include "QX/Ads/Providers/AdUnitExtensions.h"
#include "QX/Ads/Providers/AdsProviderExtensions.h"
#include "QX/Ads/Providers/IAdsProviderFactory.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "QX/Utilities/TypeName.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Time.h"

namespace QX::Ads {

using Quorvik::Engine::EnumUtils;
using Stage = AdsInitializationStage;
using Tools::AdsDebug;

namespace {

std::string Number(double value) { return Quorvik::Engine::StringExtension::ExtToString(value); }
double Now() { return Vantor::Time::realtimeSinceStartupAsDouble(); }

}  // namespace

// Starts with a built-in value store, so sessionValues_ is usable at once; Awake replaces it when
// a component offers IAdsSessionValues.
AdsController::AdsController()
    : monetizationAreaHandling_(std::make_unique<Ads::MonetizationAreaHandling>()),
      sessionValues_(std::make_shared<AdsSessionValues>()) {}

// Units are walked twice: waiting callbacks end first, and events are cleared only after the audio
// handler has gone. While adUnits_ is still null, as when Initialize failed early, just the audio
// handler is dropped.
AdsController::~AdsController() {
    // A show or load still waiting on a unit ends here, while the controller it reports to is
    // whole: units that outlive it never resume a command on a freed controller.
    if (adUnits_) {
        for (const auto& unit : adUnits_->AllFullscreenAdUnits())
            if (unit) unit->ReleaseCallbacks();
        for (const auto& unit : adUnits_->AudioAds)
            if (unit) unit->ReleaseCallbacks();
    }
    *alive_ = false;
    // The handler subscribes to members declared after it.
    audioAds_.reset();
    // Units may outlive the controller (their provider can hold them): drop its handlers.
    if (!adUnits_) return;
    for (const auto& unit : adUnits_->AllFullscreenAdUnits()) {
        if (!unit) continue;
        unit->Loaded.Clear();
        unit->LoadFailed.Clear();
        unit->RevenuePaid.Clear();
        unit->Clicked.Clear();
        unit->Shown.Clear();
        unit->ShowFailed.Clear();
    }
    for (const auto& unit : adUnits_->Banner) {
        unit->Loaded.Clear();
        unit->BannerLoadFailed.Clear();
        unit->RevenuePaid.Clear();
    }
    for (const auto& unit : adUnits_->AudioAds) {
        unit->Loaded.Clear();
        unit->LoadFailed.Clear();
        unit->RevenuePaid.Clear();
        unit->Shown.Clear();
        unit->ShowFailed.Clear();
    }
}

void AdsController::OnDestroy() { *alive_ = false; }

void AdsController::Awake() {
    if (auto* conditions = GetComponent<Conditions::IAdsConditions>()) adsConditions_.Add(conditions);
    // The aliasing constructor over an empty shared_ptr gives a pointer that owns nothing, so the
    // component is not deleted with the controller.
    if (auto* values = GetComponent<IAdsSessionValues>())
        sessionValues_ = std::shared_ptr<IAdsSessionValues>(std::shared_ptr<void>(), values);
    // Starts as false; BannerWait sets it to true once a banner has loaded.
    isBannerCreated_ = isBannerEnabled_.GetDependency(false);
    // The audio icon methods use audioAds_ unchecked, so Awake must have run before them;
    // CreateUnits later gives the handler its unit.
    audioAds_ = std::make_unique<AudioAdsHandler>(*this);
}

void AdsController::OnApplicationPause(bool paused) {
    ForEachProvider([paused](Providers::IAdsProvider& p) { p.OnApplicationPause(paused); });
}

// Maps a format to its bit in disableAdTypes. A value outside the enum is reported and becomes
// None, which IsAdDisabled treats as not disabled and EnableAd ignores.
AdsController::DisableAdTypes AdsController::AdFormatToDisabledAdTypes(Ad ad) {
    switch (ad) {
        case Ad::Banner: return DisableAdTypes::Banner;
        case Ad::Interstitial: return DisableAdTypes::Interstitial;
        case Ad::Rewarded: return DisableAdTypes::Rewarded;
        case Ad::Audio: return DisableAdTypes::Audio;
        case Ad::AppOpen: return DisableAdTypes::AppOpen;
    }
    AdsDebug::CheckLogic("adFormat out of range <" + std::to_string(static_cast<int32_t>(ad)) + ">");
    return DisableAdTypes::None;
}

// ---- Start-up ----

void AdsController::Initialize(std::shared_ptr<AdsControllerConfig> adsConfig, Vantor::Task<std::string> userIdSource,
                               InitializeCallback initializeCallback) {
    // A failure reported here leaves stage_ at NotInitialized, so Initialize can be called again
    // with another config. The lambda refers to the callback parameter and must not be used once
    // the callback has been moved into StartupRoutine.
    auto fail = [&](const std::string& error) {
        AdsDebug::LogError(error);
        if (initializeCallback) initializeCallback(false);
    };
    if (stage_ != Stage::NotInitialized) {
        AdsDebug::CheckLogic("ads controller initialized twice");
        return;
    }
    if (!adsConfig) {
        fail("Can't use received ad units because \"Received no ad units\". Initialization failed");
        return;
    }
    config_ = adsConfig;
    lastInitializationUpdateTime_ = Now();
    auto [valid, reason] = Config::AdUnitsConfig::Validate(config_->adUnits.get());
    if (!valid) {
        fail("Can't use received ad units because \"" + reason + "\". Initialization failed");
        return;
    }
    // Filled in before PostbidController receives the config, so a missing section means that
    // postbid is off instead of a failed start.
    if (!config_->postbid) {
        AdsDebug::LogError("Ads config has null Postbid property. Defaulting to disabled.");
        config_->SetPostbid(Config::PostbidConfig::Disabled());
    }
    // The strategy is checked before anything is created, since the choice below treats every
    // value other than Parallel as Sequential.
    if (config_->loadingStrategy != AdsLoadingStrategy::Parallel &&
        config_->loadingStrategy != AdsLoadingStrategy::Sequential) {
        AdsDebug::CheckLogic("LoadingStrategy out of range <" +
                             std::to_string(static_cast<int32_t>(config_->loadingStrategy)) + ">");
        if (initializeCallback) initializeCallback(false);
        return;
    }
    if (!CreateProviders()) {
        fail("No ads provider factory produced a provider. Initialization failed");
        return;
    }
    // Order matters from here: the postbid and cheat controllers take the unit registry by
    // reference, and the unit selection takes the postbid controller. Loader, observer and postbid
    // controller must exist before CreateUnits, whose event handlers use them unchecked.
    adUnits_ = std::make_unique<Ads::AdUnits>();
    if (config_->loadingStrategy == AdsLoadingStrategy::Parallel)
        adsLoader_ = std::make_unique<Loader::ParallelAdsLoader>(*this);
    else
        adsLoader_ = std::make_unique<Loader::SequentialAdsLoader>(*this);
    loadingObserver_ = std::make_unique<Tools::AdsLoadingObserver>(*this);
    postbidController_ = std::make_unique<Ads::PostbidController>(*adUnits_, *sessionValues_, config_);
    cheatController_ = std::make_unique<CheatController>(*this, *adUnits_);
    multiUnitSelection_ = std::make_unique<Tools::MultiUnitSelection>(*this, *postbidController_);
    // From ConfigReady on, config_, adUnits_ and the helpers above are set, which the stage checks
    // of the public methods rely on. Listeners of this stage run while the registry is still
    // empty.
    UpdateInitializationStage(Stage::ConfigReady);
    CreateUnits();
    // The rest of the start-up is a coroutine, so Initialize may return before it is complete; the
    // outcome reaches the caller through the callback.
    auto routine = StartupRoutine(adsConfig, std::move(userIdSource), std::move(initializeCallback));
    (void)routine;
}

// Returns true when at least one provider was made; a factory that makes none does not stop the
// others. When two factories declare the same id, the first one wins and the provider made by the
// second is dropped.
bool AdsController::CreateProviders() {
    // A retry after a failed Initialize starts from an empty list.
    adsProviders_.clear();
    std::vector<Providers::IAdsProviderFactory*> factories;
    if (auto* object = sceneObject()) factories = object->GetComponentsInChildren<Providers::IAdsProviderFactory>();
    for (auto* factory : factories) {
        std::string type = Utilities::TypeShortName(typeid(*factory));
        auto provider = factory->CreateProvider();
        if (!provider) {
            AdsDebug::LogError(type + " created no provider. Skipping it.");
            continue;
        }
        if (ResolveProvider(factory->Id())) {
            AdsDebug::LogError(type + " declares provider " + EnumUtils::Name(factory->Id()) +
                               ", which is already registered by another factory. Keeping the first one.");
            continue;
        }
        adsProviders_.push_back({factory->Id(), std::move(provider)});
    }
    return !adsProviders_.empty();
}

Providers::IAdsProvider* AdsController::ResolveProvider(Providers::AdsProviderId id) const {
    for (const auto& entry : adsProviders_)
        if (entry.id == id) return entry.provider.get();
    return nullptr;
}

// Connects a full-screen unit to the controller. The handlers hold a raw this, so the destructor
// clears these six events on the registered units. Paid and click events are passed straight on,
// while load and show events go through the controller's own steps.
template <class Unit>
void AdsController::WireFullscreen(Unit& unit) {
    unit.Loaded += [this](Providers::IAdUnit& u) {
        if (auto* f = dynamic_cast<Providers::IFullscreenAdUnit*>(&u)) OnFullscreenAdLoaded(*f);
    };
    unit.LoadFailed += [this](Providers::IAdUnit& u, const AdFailure& f) { OnFullscreenAdLoadFailed(u, f); };
    unit.RevenuePaid += [this](const Info::RevenuePaidInfo& info) { RevenuePaid.Raise(info); };
    unit.Clicked += [this](const Info::ClickInfo& info) { AdClicked.Raise(info); };
    unit.ShowFailed += [this](Providers::IFullscreenAdUnit& u, const Placement&, const AdCallbackResult& r) {
        OnFullscreenAdShowFailed(u, r);
    };
    Ad type = unit.Type();
    unit.Shown += [this, type](Providers::IFullscreenAdUnit& u, const Placement& placement, const AdCallbackResult& r) {
        ForEachPlugin([&](IAdsPlugin& p) { p.OnAdShown(u, placement, r); });
        // The postbid controller learns of the show before the loader does; after the plugins, an
        // app-open show goes to the loader alone.
        if (type == Ad::Interstitial) postbidController_->OnInterstitialAdShown(u);
        else if (type == Ad::Rewarded) postbidController_->OnRewardedAdShown(u);
        adsLoader_->OnAdShown(u, r);
    };
}

// Turns the config entries into units. An entry that is null, has a bad id, lacks a provider or
// gets no unit from it is skipped, so one wrong entry does not stop the rest. Each unit gets its
// settings and its handlers before it is registered.
void AdsController::CreateUnits() {
    auto& units = *config_->adUnits;
    auto provider = [this](const Config::AdUnitSettings& s, const std::string& what) -> Providers::IAdsProvider* {
        auto* p = ResolveProvider(s.Provider);
        if (!p) AdsDebug::LogError(what + EnumUtils::Name(s.Provider));
        return p;
    };
    auto badId = [](const Config::AdUnitSettings& s) { return !Config::AdUnitsConfig::IsValidAdUnitId(s.AndroidId); };
    // Interstitial, rewarded and app-open entries: skip a bad id or a missing provider, wire and
    // register what the provider made.
    auto fullscreen = [&](const Config::AdUnitsConfig::Units& entries, bool appOpen, auto make, auto add) {
        for (const auto& s : entries) {
            if (!s) continue;
            if (badId(*s)) {
                AdsDebug::LogError("did not initialize " + s->Name + ": bad ad unit ID (" + s->AndroidId + ")");
                continue;
            }
            auto* p = provider(*s, appOpen ? std::string("did not initialize app open ad: no factory for provider ")
                                           : "did not initialize " + s->Name + ": no factory for provider ");
            if (!p) continue;
            auto unit = make(*p, s);
            if (!unit) {
                if (appOpen)
                    AdsDebug::LogError("did not initialize app open ad: provider " + EnumUtils::Name(s->Provider) +
                                       " doesn't support this format");
                continue;
            }
            unit->SetSettings(s);
            WireFullscreen(*unit);
            add(*s, unit);
        }
    };
    using Settings = Providers::IAdsProvider::Settings;
    // One lambda picks the provider's create call, the other the group that stores the unit.
    fullscreen(
        units.Interstitials, false, [](Providers::IAdsProvider& p, const Settings& s) { return p.CreateInterstitialAdUnit(s); },
        [this](const Config::AdUnitSettings& s, auto unit) { adUnits_->SetInterstitial(s.Channel, unit); });
    fullscreen(
        units.RewardedAds, false, [](Providers::IAdsProvider& p, const Settings& s) { return p.CreateRewardedAdUnit(s); },
        [this](const Config::AdUnitSettings& s, auto unit) { adUnits_->SetRewarded(s.Channel, unit); });
    fullscreen(
        units.AppOpen, true, [](Providers::IAdsProvider& p, const Settings& s) { return p.CreateAppOpenAdUnit(s); },
        [this](const Config::AdUnitSettings&, auto unit) { adUnits_->AppOpen.push_back(unit); });
    // Audio is optional; a missing entry or an invalid id is passed over silently, unlike a bad
    // banner id, which is logged.
    if (units.Audio && Config::AdUnitsConfig::IsValidAdUnitId(units.Audio->AndroidId)) {
        const auto& s = units.Audio;
        if (auto* p = provider(*s, "did not initialize audio ad: no factory for provider ")) {
            if (auto unit = p->CreateAudioAdUnit(s)) {
                unit->SetSettings(s);
                // Audio units stay outside the loader and the postbid controller: their load
                // events reach the plugins and the loading observer, and their shows become
                // AudioAdDidShow or AudioAdDidFail.
                unit->Loaded += [this](Providers::IAdUnit& u) {
                    AdsDebug::Log("Ad loaded. " + Providers::AdUnitExtensions::GetLogDetails(u));
                    ForEachPlugin([&](IAdsPlugin& plugin) { plugin.OnAdLoaded(u); });
                    loadingObserver_->CheckPromises();
                };
                unit->LoadFailed += [this](Providers::IAdUnit& u, const AdFailure& f) {
                    auto settings = u.Settings();
                    AdsDebug::Log("Failed to load " + u.AdUnitId() + " (" + (settings ? settings->Name : "") +
                                  "): " + EnumUtils::Name(f.Reason));
                    ForEachPlugin([&](IAdsPlugin& plugin) { plugin.OnAdLoadFailed(u, f); });
                    loadingObserver_->CheckPromises();
                };
                unit->Shown += [this](Providers::IAudioAdUnit& u, const Placement& placement, const AdCallbackResult& r) {
                    ForEachPlugin([&](IAdsPlugin& plugin) { plugin.OnAdShown(u, placement, r); });
                    AudioAdDidShow.Raise(placement, r);
                };
                unit->ShowFailed += [this](Providers::IAudioAdUnit&, const Placement& placement,
                                           const AdCallbackResult& r) { AudioAdDidFail.Raise(placement, r); };
                unit->RevenuePaid += [this](const Info::RevenuePaidInfo& info) { RevenuePaid.Raise(info); };
                unit->Clicked += [this](const Info::ClickInfo& info) { AdClicked.Raise(info); };
                adUnits_->AudioAds.push_back(unit);
            }
        }
    }
    if (units.Banner) {
        const auto& s = units.Banner;
        if (badId(*s)) {
            AdsDebug::Log("did not initialize banner: bad ad unit ID (" + s->AndroidId + ")");
        } else if (auto* p = provider(*s, "did not initialize banner: no factory for provider ")) {
            if (auto unit = p->CreateBannerAdUnit(s)) {
                unit->SetSettings(s);
                unit->Loaded += [this](Providers::IAdUnit& u) {
                    ForEachPlugin([&](IAdsPlugin& plugin) { plugin.OnAdLoaded(u); });
                    loadingObserver_->CheckPromises();
                    BannerLoaded.Raise();
                };
                unit->BannerLoadFailed += [this](Providers::IBannerAdUnit& u, const Placement& placement,
                                                 const AdCallbackResult& r) {
                    ForEachPlugin([&](IAdsPlugin& plugin) { plugin.OnAdLoadFailed(u, r.Failure); });
                    loadingObserver_->CheckPromises();
                    BannerLoadFailed.Raise(placement, r);
                };
                unit->RevenuePaid += [this](const Info::RevenuePaidInfo& info) { RevenuePaid.Raise(info); };
                adUnits_->Banner.push_back(unit);
            }
        }
    }
    // Replays privacy choices made before the providers existed; the setters store them for this.
    // It happens before InitializeNetworks, so the providers have them when they initialize. A
    // choice that was not made is not sent.
    ForEachProvider([this](Providers::IAdsProvider& p) {
        if (hasUserConsent_) p.SetHasUserConsent(*hasUserConsent_);
        if (doNotSell_) p.SetDoNotSell(*doNotSell_);
        if (hasAgeRestrictedUser_) p.SetIsAgeRestrictedUser(*hasAgeRestrictedUser_);
    });
    bannerPlacement_ = config_->bannerInitialPlacement;
    // Called once the groups are filled, as both helpers were created while the registry was still
    // empty.
    adsLoader_->InitializeAdUnits();
    postbidController_->InitializeAdUnits();
    if (!adUnits_->AudioAds.empty()) audioAds_->SetAudioAdUnit(adUnits_->AudioAds.front());
    UpdateInitializationStage(Stage::UnitsReady);
}

// Carries the start-up from UnitsReady to NetworksReady, then starts CompletionRoutine if each
// network came up. The parameters are taken by value because the coroutine can outlive the call
// that started it. After a wait, alive is checked before a member is touched, since the controller
// may have been destroyed meanwhile.
Vantor::Task<void> AdsController::StartupRoutine(std::shared_ptr<AdsControllerConfig> adsConfig,
                                                 Vantor::Task<std::string> userIdSource,
                                                 InitializeCallback initializeCallback) {
    std::weak_ptr<bool> alive = alive_;
    try {
        // The steps run one after another. An exception in one skips the steps after it, but the
        // start-up goes on.
        for (const auto& step : AdsPrepareStepRegistry::CreateAll()) co_await step->InitializeAsync(adsConfig);
    } catch (...) {
        AdsDebug::LogException(std::current_exception());
    }
    // A prepare step may have resumed the coroutine on another thread; what follows raises events
    // and calls providers, so it goes back first.
    co_await Vantor::Tasks::SwitchToMainThread();
    if (alive.expired()) co_return;
    UpdateInitializationStage(Stage::PreStepsReady);

    co_await WaitForUserId(std::move(userIdSource));
    if (alive.expired()) co_return;

    bool status = co_await InitializeNetworks(adsConfig);
    if (alive.expired()) co_return;
    UpdateInitializationStage(Stage::NetworksReady);
    // The callback is outside code and may destroy the controller, hence the check right after it.
    if (initializeCallback) initializeCallback(status);
    if (alive.expired()) co_return;
    // With a failed network the stage stays at NetworksReady: plugins are not enabled and no
    // preload starts.
    if (!status) {
        AdsDebug::LogError("provider not initialized");
        co_return;
    }
    AdsDebug::Log("provider initialized");
    auto completion = CompletionRoutine();
    (void)completion;
}

// Waits until the id has been handed to the providers or the time-out has passed, whichever comes
// first. A missing, faulted or cancelled source leaves arrived open, so the wait then lasts the
// full time-out. An id that comes later is still passed on by the posted handler.
Vantor::Task<void> AdsController::WaitForUserId(Vantor::Task<std::string> userIdSource) {
    AdsDebug::Log("Retrieving user ID");
    Vantor::TaskCompletionSource<void> arrived;
    std::weak_ptr<bool> alive = alive_;
    if (userIdSource.Valid()) {
        userIdSource.ContinueWith([this, alive, arrived](const Vantor::Task<std::string>& id) {
            if (!id.IsCompletedSuccessfully()) {
                if (id.IsFaulted()) AdsDebug::LogException(id.Exception());
                return;
            }
            std::string value = id.Result();
            // The id may come on any thread: the providers are called on the main thread.
            Vantor::MainThread::Post([this, alive, arrived, value] {
                if (alive.expired()) return;
                AdsDebug::Log("Setting user ID: " + value);
                ForEachProvider([&](Providers::IAdsProvider& p) { p.SetUserId(value); });
                arrived.TrySetResult();
            });
        });
    } else {
        AdsDebug::CheckLogic("ads controller given no user id source");
    }
    // With the clock at 12.0 and a time-out of 5, the wait gives up once the clock reads 17.0.
    double due = Vantor::Time::timeAsDouble() + config_->userIdTimeout;
    Vantor::CancellationTokenSource stop;
    auto timeout = Vantor::Tasks::WaitUntil([due] { return Vantor::Time::timeAsDouble() >= due; }, stop.Token());
    co_await Vantor::Tasks::WhenAny(arrived.Task(), timeout);
    // Stops polling the clock when the id wins the race.
    stop.Cancel();
    if (!arrived.Task().IsCompleted())
        AdsDebug::Log("User ID retrieval timed out. It will be assigned after SDK initialization.");
}

// Initializes the providers one at a time and returns true only if each succeeded. A failure or
// time-out does not stop the loop: if the second of three fails, the third is still tried and the
// result is false.
Vantor::Task<bool> AdsController::InitializeNetworks(std::shared_ptr<AdsControllerConfig> adsConfig) {
    bool status = true;
    std::weak_ptr<bool> alive = alive_;
    // The loop spans waits, so it walks a copy that does not change with adsProviders_ and does
    // not vanish with the controller.
    auto providers = adsProviders_;
    for (const auto& entry : providers) {
        auto init = Providers::AdsProviderExtensions::InitializeAsync(*entry.provider, adsConfig);
        // Each provider gets a full ProviderInitializationTimeout of its own, so two that hang
        // cost twice that time.
        Vantor::CancellationTokenSource stop;
        auto timeout = Vantor::Tasks::Delay(ProviderInitializationTimeout, stop.Token());
        co_await Vantor::Tasks::WhenAny(init.AsVoid(), timeout);
        stop.Cancel();
        co_await Vantor::Tasks::SwitchToMainThread();
        if (alive.expired()) co_return false;
        // Past the time-out the provider counts as failed; its late answer is ignored.
        if (!(init.IsCompletedSuccessfully() && init.Result())) {
            AdsDebug::LogError(EnumUtils::Name(entry.id) + " provider not initialized");
            status = false;
        }
    }
    co_return status;
}

// Finishes the start-up after the networks are up. Plugins are enabled and conditions configured
// before the preload runs, because the gates ask the conditions. The last stage is set only after
// the preload command has finished and, with preloadAdsOnStart, the loading loops have been
// started.
Vantor::Task<void> AdsController::CompletionRoutine() {
    std::weak_ptr<bool> alive = alive_;
    // The rate goes back into the config unchanged; the call matters for its second half, which
    // passes the rate to the banner now that the stage is NetworksReady.
    if (auto rate = config_->BannerRefreshRate()) SetBannerRefreshRate(*rate);
    ForEachPlugin([](IAdsPlugin& p) { p.Enable(); });
    adsConditions_.Configure();
    bannerLock_ = std::make_unique<FirstSessionLockBannerCondition>(*sessionValues_, config_, *this);
    bannerLock_->Enable();
    // Not awaited, so a banner that does not load cannot hold up the start-up.
    auto banner = BannerWait();
    (void)banner;
    UpdateInitializationStage(Stage::PluginsReady);
    auto command = std::make_shared<PreloadAdsCommand>(*this, GetComponent<Preloader::IAdsPreloaderFactory>());
    co_await command->Execute();
    if (alive.expired()) co_return;
    if (preloadAdsOnStart) {
        std::string report = "Startup ad loading:\n";
        adsLoader_->StartupAll(true, &report);
        audioAds_->StartLoading();
        AdsDebug::Log(report);
    }
    UpdateInitializationStage(Stage::AllReady);
}

// Waits for the first loaded banner, then ties banner visibility to isBannerEnabled_.
Vantor::Task<void> AdsController::BannerWait() {
    std::weak_ptr<bool> alive = alive_;
    co_await loadingObserver_->WhenLoaded(Ad::Banner, AdChannel::Main);
    // Resume from the main-thread queue: a banner that loads during start-up is shown once the
    // stage has moved on.
    co_await Vantor::Tasks::Yield();
    if (alive.expired()) co_return;
    isBannerCreated_->SetValue(true);
    // Subscribed after the dependency is set, so a change raised inside SetValue does not reach
    // the handler; the call below then applies the current value.
    isBannerEnabled_.Changed += [this] { UpdateBannerVisibility(); };
    UpdateBannerVisibility();
}

// Moves stage_ forward and never back. The enum's order is the start-up order, and other methods
// compare stages by it, so a new stage must be placed where it is reached. A repeated or earlier
// stage is logged and ignored: UnitsReady after PreStepsReady changes nothing.
void AdsController::UpdateInitializationStage(AdsInitializationStage stage) {
    if (stage <= stage_) {
        AdsDebug::LogError("Detected bad initialization order: was " + EnumUtils::Name(stage_) + ", became " +
                           EnumUtils::Name(stage));
        return;
    }
    double now = Now();
    // The clock is in seconds: going from 3.0 to 3.25 logs 250ms.
    AdsDebug::Log("Ads initialization update: " + EnumUtils::Name(stage) + ". It took " +
                  Number((now - lastInitializationUpdateTime_) * 1000.0) + "ms");
    // Stored before the event, so a listener that asks the controller sees the new stage.
    stage_ = stage;
    lastInitializationUpdateTime_ = now;
    InitializationStageChanged.Raise(stage);
}

void AdsController::RegisterPlugin(IAdsPlugin* plugin) {
    if (!plugin) {
        AdsDebug::CheckLogic("registered a null ads plugin");
        return;
    }
    // Only the pointer is kept, so a plugin must be unregistered before it is destroyed.
    // Registering it twice stores it twice.
    plugins_.push_back(plugin);
    if (auto* extra = plugin->ExtraConditions()) adsConditions_.Add(extra);
    // Up to NetworksReady the plugin just waits in the list, which CompletionRoutine enables as a
    // whole.
    if (stage_ > Stage::NetworksReady && !plugin->IsEnabled()) plugin->Enable();
}

void AdsController::UnregisterPlugin(IAdsPlugin* plugin) {
    if (!plugin) return;
    // Undoes RegisterPlugin in reverse: disable, take back the extra conditions, then remove one
    // list entry. An unknown plugin leaves the list as it is.
    if (stage_ > Stage::NetworksReady && plugin->IsEnabled()) plugin->Disable();
    if (auto* extra = plugin->ExtraConditions()) adsConditions_.Remove(extra);
    auto it = std::find(plugins_.begin(), plugins_.end(), plugin);
    if (it != plugins_.end()) plugins_.erase(it);
}

// Walks a copy, so a plugin may register or unregister plugins from inside the call without
// breaking the loop. One added meanwhile is first reached by the next event; one removed still
// gets this one.
void AdsController::ForEachPlugin(const std::function<void(IAdsPlugin&)>& action) {
    auto snapshot = plugins_;
    for (auto* plugin : snapshot) action(*plugin);
}

void AdsController::ForEachProvider(const std::function<void(Providers::IAdsProvider&)>& action) {
    auto snapshot = adsProviders_;
    for (const auto& entry : snapshot) action(*entry.provider);
}

// ---- Gates ----

bool AdsController::IsAdDisabled(DisableAdTypes flag) const {
    // disableAdTypes counts only while isAdsEnabled_ is false: with ads enabled, a set
    // Interstitial bit blocks nothing. With ads disabled, just the formats whose bit is set are
    // blocked, so rewarded ads can stay on.
    return !isAdsEnabled_ && (static_cast<int32_t>(disableAdTypes) & static_cast<int32_t>(flag)) != 0 &&
           flag != DisableAdTypes::None;
}

bool AdsController::IsAdFormatEnabled(Ad adFormat) const {
    auto flag = AdFormatToDisabledAdTypes(adFormat);
    return !IsAdDisabled(flag);
}

// First gate for loading and showing: the pair holds the answer and, on refusal, the reason as
// text. A missing config refuses the unit, while a unit without settings skips the range checks.
// Null is tested first, so callers may pass it and can use the unit freely after a positive
// answer.
AdsController::Gate AdsController::IsAdUnitEnabled(Providers::IAdUnit* adUnit) const {
    if (!adUnit) return {false, "Ad unit is null"};
    if (IsAdDisabled(AdFormatToDisabledAdTypes(adUnit->Type()))) return {false, "Ad format is disabled."};
    if (!config_ || !config_->IsAdChannelEnabled(adUnit->Channel())) return {false, "Ad channel is disabled by config."};
    auto settings = adUnit->Settings();
    int32_t day = sessionValues_->RetentionDay();
    if (settings && !settings->ActiveDays.Contains(day))
        return {false, "Ad unit is inactive today. today=" + std::to_string(day) +
                           ", range=" + settings->ActiveDays.ToString()};
    return Allowed();
}

// Adds the show rules to IsAdUnitEnabled: age, game progress, conditions and the fallback flag. It
// does not ask whether an ad is loaded; callers that need this ask IsReady as well. The first
// refusal ends the checks and its text is returned.
AdsController::Gate AdsController::CanShowAdUnit(Providers::IAdUnit* adUnit, const Tools::AdShowContext& context) const {
    auto enabled = IsAdUnitEnabled(adUnit);
    if (!enabled.first) return enabled;
    if (IsAgeRestrictedUser()) return {false, "Can't show ads to age regulated users"};
    auto settings = adUnit->Settings();
    int32_t progress = sessionValues_->GameProgress();
    if (settings && !settings->ProgressToShow.Contains(progress))
        return {false, "Out of range game progress. current=" + std::to_string(progress) +
                           ", range=" + settings->ProgressToShow.ToString()};
    if (!adsConditions_.CanShowAdUnit(adUnit->AdUnitId(), context)) return {false, "Ad unit is disabled by ads conditions."};
    if (context.Fallback && settings && !settings->CanBeFallback) return {false, "Ad unit can't be a fallback."};
    return Allowed();
}

// Load counterpart of CanShowAdUnit. It demands Empty, so a unit that is loading, filled or
// showing is left alone, and it reads ProgressToLoad instead of ProgressToShow, so a unit can load
// before its progress allows a show.
AdsController::Gate AdsController::CanLoadAdUnit(Providers::IAdUnit* adUnit) {
    auto enabled = IsAdUnitEnabled(adUnit);
    if (!enabled.first) return enabled;
    if (adUnit->Status() != Providers::AdUnitStatus::Empty) return {false, "Status is not Empty."};
    if (IsAgeRestrictedUser()) return {false, "Can't load ads for age regulated users"};
    auto settings = adUnit->Settings();
    int32_t progress = sessionValues_->GameProgress();
    if (settings && !settings->ProgressToLoad.Contains(progress))
        return {false, "Out of range game progress. current=" + std::to_string(progress) +
                           ", range=" + settings->ProgressToLoad.ToString()};
    if (!adsConditions_.CanAutoloadAdUnit(adUnit->AdUnitId())) return {false, "Ad unit is disabled by ads conditions."};
    return Allowed();
}

// Decides whether a request should be tried at all, from the general rules down to single units.
// One main, reserve or postbid unit that passes the show gate is enough, loaded or not. The reason
// ends up in ShowInterstitial's log line.
AdsController::Gate AdsController::IsInterstitialPossibleToShowInternal(const Placement& placement) const {
    if (!IsReadyToLoadAds()) return {false, "not ready to load ads"};
    if (IsAdDisabled(DisableAdTypes::Interstitial)) return {false, "interstitials are disabled"};
    if (IsAdsBusy()) return {false, "in monetization area"};
    if (!adsConditions_.CanShowInterstitial(placement)) return {false, "conditions not met"};
    auto context = Tools::AdShowContext::Interstitial(placement, false);
    for (const auto& unit : adUnits_->AllSingleInterstitials())
        if (CanShowAdUnit(unit.get(), context).first) return Allowed();
    return {false, "no unit can show ads"};
}

bool AdsController::IsInterstitialPossibleToShow(const Placement& placement) const {
    return IsInterstitialPossibleToShowInternal(placement).first;
}

bool AdsController::CanShowDoubleInterstitial(const Placement& placement) const {
    // The readiness test comes first, so config_ is not read before the controller is ready.
    return IsReadyToLoadAds() && config_->useDoubleInterstitials && adsConditions_.CanShowDoubleInterstitial(placement);
}

// ---- Show requests ----

void AdsController::ReportFailureInternal(const AdFailure& failure, const std::string& message,
                                          const Placement& placement, Ad type, const Providers::AdCallback& callback) {
    // Reports a request refused before a command was created. Listeners are told first, through
    // the general error event and then the format's own, and the caller's callback comes last. The
    // unit argument is null because none was chosen.
    auto result = AdCallbackResult::FromFailure(failure);
    AdsDebug::LogWarning(message + ". placement=" + AdsDebug::OrNull(placement));
    AnyAdErrorOccured.Raise(placement, type, nullptr, failure);
    if (type == Ad::Interstitial) InterstitialDidFail.Raise(placement, result);
    else if (type == Ad::Rewarded) RewardedDidFail.Raise(placement, result);
    else if (type == Ad::AppOpen) AppOpenDidFail.Raise(placement, result);
    if (callback) callback(result);
}

bool AdsController::ReportIfRefused(Ad type, const Placement& placement, const Providers::AdCallback& callback,
                                    const std::string& notInitialized, const std::string& busy,
                                    const std::string& ageRestricted) {
    // True means that the refusal has been reported, callback included, and the caller must just
    // return. At most one reason is reported: not ready, then busy, then age.
    if (!IsReadyToLoadAds()) ReportFailureInternal(AdFailure::NotInitialized(), notInitialized, placement, type, callback);
    else if (IsAdsBusy()) ReportFailureInternal(AdFailure::Busy(), busy, placement, type, callback);
    else if (IsAgeRestrictedUser()) ReportFailureInternal(AdFailure::AgeRestricted(), ageRestricted, placement, type, callback);
    else return false;
    return true;
}

bool AdsController::ShouldUseReserveAdChannel(Ad type) const {
    if (!config_ || !config_->useReserveAdChannel || !adUnits_) return false;
    // Banner and app-open have no Reserve group and would end in CheckLogic, so this is asked for
    // interstitial and rewarded alone.
    return !adUnits_->Get(type, AdChannel::Reserve).empty();
}

bool AdsController::ShouldUsePostbid(Ad type) const {
    return postbidController_ && postbidController_->ShouldUsePostbid(type);
}

// Checks the request, then picks one of four commands. Ads that are switched off count as
// Completed, so the caller goes on as after a show. A refusal by ReportIfRefused fails the
// callback and raises the failure events; a failed gate after that gives Skipped and raises none.
void AdsController::ShowInterstitial(const Placement& placement, Providers::AdCallback adCallback) {
    if (IsAdDisabled(DisableAdTypes::Interstitial)) {
        if (adCallback) adCallback(AdCallbackResult::Completed());
        return;
    }
    InterstitialWillShow.Raise(placement);
    if (ReportIfRefused(Ad::Interstitial, placement, adCallback, "can't show interstitial ad while ads not initialized",
                        "can't show interstitial while in monetization area", "can't show interstitial to age restricted user"))
        return;
    // Recorded before the gates, so a request that is then skipped counts as triggered too.
    sessionValues_->InterstitialTriggered(placement);
    auto [allowed, reason] = IsInterstitialPossibleToShowInternal(placement);
    if (!allowed) {
        if (adCallback) adCallback(AdCallbackResult::Skipped());
        AdsDebug::Log("skip interstitial show, " + reason + ", placement=" + AdsDebug::OrNull(placement));
        return;
    }
    // The flags tell the command which sources it may add to the main units: None means neither
    // reserve nor postbid.
    auto strategy = InterstitialCommand::StrategyFlags::None;
    if (ShouldUseReserveAdChannel(Ad::Interstitial)) strategy = strategy | InterstitialCommand::StrategyFlags::FallbackToReserve;
    bool postbid = ShouldUsePostbid(Ad::Interstitial);
    if (postbid) strategy = strategy | InterstitialCommand::StrategyFlags::UsePostbid;
    if (CanShowDoubleInterstitial(placement)) {
        // Double show: the plain command serves one main and one second unit. With two units in
        // either group, or with postbid on, there is a choice to make, so the multi-unit command
        // gets multiUnitSelection_.
        if (adUnits_->SecondInterstitial.size() > 1 || adUnits_->MainInterstitial.size() > 1 || postbid) {
            auto command = std::make_shared<MultiUnitDoubleInterstitialCommand>(
                *multiUnitSelection_, *this, *monetizationAreaHandling_, placement, strategy,
                Tools::AdShowContext::UsagePurpose::DoubleInterstitial, std::move(adCallback));
            auto run = command->Execute();
            (void)run;
        } else {
            auto command = std::make_shared<DoubleInterstitialCommand>(*adUnits_, *this, *monetizationAreaHandling_,
                                                                       placement, std::move(adCallback), strategy);
            auto run = command->Execute();
            (void)run;
        }
        return;
    }
    // Single show, similar split: one main unit without postbid goes to InterstitialCommand below,
    // while two main units or postbid go to the multi-unit command.
    if (postbid || adUnits_->MainInterstitial.size() > 1) {
        auto command = std::make_shared<MultiUnitInterstitialCommand>(*multiUnitSelection_, strategy, *this,
                                                                      *monetizationAreaHandling_, placement,
                                                                      std::move(adCallback));
        auto run = command->Execute();
        (void)run;
        return;
    }
    auto command = std::make_shared<InterstitialCommand>(*adUnits_, *this, *monetizationAreaHandling_, placement,
                                                         strategy, std::move(adCallback));
    auto run = command->Execute();
    (void)run;
}

// Unlike ShowInterstitial this raises no will-show event and records no trigger; RewardedWillShow
// is raised later, when the command calls OnWillShow. Switched-off ads give Completed, so the
// caller sees a finished ad.
void AdsController::LoadAndShowRewardedAd(const Placement& placement, float timeout, Providers::AdCallback adCallback) {
    if (IsAdDisabled(DisableAdTypes::Rewarded)) {
        if (adCallback) adCallback(AdCallbackResult::Completed());
        return;
    }
    if (ReportIfRefused(Ad::Rewarded, placement, adCallback, "can't show rewarded ad while ads not initialized",
                        "can't show rewarded ad while in monetization area", "can't show rewarded ad to age restricted user"))
        return;
    ExecuteRewardedCommand(placement, timeout, std::move(adCallback));
}

void AdsController::ExecuteRewardedCommand(const Placement& placement, float timeout, Providers::AdCallback adCallback) {
    using Flags = RewardedCommand::StrategyFlags;
    auto strategy = Flags::None;
    if (ShouldUseReserveAdChannel(Ad::Rewarded)) strategy = strategy | Flags::FallbackToReserve;
    if (config_->canFallbackToInterstitial) strategy = strategy | Flags::FallbackToInterstitials;
    bool postbid = ShouldUsePostbid(Ad::Rewarded);
    if (postbid) strategy = strategy | Flags::UsePostbid;
    std::optional<TimeSpan> span;
    // A negative time-out means that none was given: -1 leaves span empty, 0 gives a span of zero
    // and 2.5 a span of 2.5 seconds.
    if (timeout >= 0.0f) span = AdsControllerConfig::Seconds(timeout);
    if (postbid || adUnits_->MainRewardedAd.size() > 1) {
        auto command = std::make_shared<MultiUnitRewardedCommand>(
            *multiUnitSelection_, *this, *loadingObserver_, *adsLoader_, timeoutController_, *monetizationAreaHandling_, span,
            placement, strategy, std::move(adCallback), rewardedWaitLimitSeconds);
        auto run = command->Execute();
        (void)run;
        return;
    }
    auto command = std::make_shared<RewardedCommand>(*adUnits_, *this, timeoutController_, *monetizationAreaHandling_,
                                                     span, placement, strategy, std::move(adCallback));
    auto run = command->Execute();
    (void)run;
}

// Session records follow the request: triggered once it is accepted, then either skipped or
// requested, and AppOpenAdShown in OnComplete if the show succeeds. One command serves any number
// of units, as it works through multiUnitSelection_.
void AdsController::ShowAppOpenAd(const Placement& placement, Providers::AdCallback adCallback) {
    if (IsAdDisabled(DisableAdTypes::AppOpen)) {
        if (adCallback) adCallback(AdCallbackResult::Completed());
        return;
    }
    AppOpenWillShow.Raise(placement);
    if (ReportIfRefused(Ad::AppOpen, placement, adCallback, "can't show app open ad while ads not initialized",
                        "can't show app open ad while in monetization area", "can't show app open ad to age restricted user"))
        return;
    sessionValues_->AppOpenTriggered(placement);
    if (!adsConditions_.CanShowAppOpenAd(placement)) {
        sessionValues_->AppOpenSkipped(placement);
        if (adCallback) adCallback(AdCallbackResult::Skipped());
        AdsDebug::Log("skip app open show, conditions not met, placement=" + AdsDebug::OrNull(placement));
        return;
    }
    sessionValues_->AppOpenDidRequest(placement);
    auto command = std::make_shared<AppOpenCommand>(*multiUnitSelection_, *this, *monetizationAreaHandling_, placement,
                                                    std::move(adCallback));
    auto run = command->Execute();
    (void)run;
}

void AdsController::ShowAudioIcon(const Placement& placement, Providers::AdCallback adCallback) {
    audioAds_->ShowAudioIcon(placement, std::move(adCallback));
}
void AdsController::SetAudioIconPosition(Vantor::Rect rect) { audioAds_->SetIconPosition(rect); }
void AdsController::StopAudioIcon() { audioAds_->StopAudioIcon(); }

// Ready means that a loaded unit also passes the show gate now, for the given placement. Second
// interstitials are not asked. The first hit ends the search, so the logged channel is the first
// of main, reserve and postbid that can serve.
bool AdsController::IsInterstitialReady(const Placement& placement) {
    if (!IsReadyToLoadAds()) {
        AdsDebug::Log("is interstitial ready=false, not initialized");
        return false;
    }
    auto context = Tools::AdShowContext::Interstitial(placement, false);
    for (AdChannel channel : {AdChannel::Main, AdChannel::Reserve, AdChannel::Postbid}) {
        for (const auto& unit : adUnits_->Get(Ad::Interstitial, channel)) {
            if (unit && unit->IsReady() && CanShowAdUnit(unit.get(), context).first) {
                AdsDebug::Log("is interstitial ready=true, channel=" + AdChannelExtensions::ToLogString(channel));
                return true;
            }
        }
    }
    AdsDebug::Log("is interstitial ready=false");
    return false;
}

// Asks the units alone; the show gate and the placement take no part here, unlike in the
// interstitial and app-open checks.
bool AdsController::IsRewardedAdReady() {
    if (!IsReadyToLoadAds()) {
        AdsDebug::Log("is rewarded ready=false, not initialized");
        return false;
    }
    for (AdChannel channel : {AdChannel::Main, AdChannel::Reserve, AdChannel::Postbid}) {
        for (const auto& unit : adUnits_->Get(Ad::Rewarded, channel)) {
            if (unit && unit->IsReady()) {
                AdsDebug::Log("is rewarded ready=true, channel=" + AdChannelExtensions::ToLogString(channel));
                return true;
            }
        }
    }
    AdsDebug::Log("is rewarded ready=false");
    return false;
}

bool AdsController::IsAppOpenAdReady(const Placement& placement) {
    if (!IsReadyToLoadAds()) {
        AdsDebug::Log("is app open ready=false, not initialized");
        return false;
    }
    auto context = Tools::AdShowContext::AppOpen(placement);
    for (const auto& unit : adUnits_->AppOpen) {
        if (unit && unit->IsReady() && CanShowAdUnit(unit.get(), context).first) {
            AdsDebug::Log("is app open ready=true");
            return true;
        }
    }
    AdsDebug::Log("is app open ready=false");
    return false;
}

// ---- Banner ----

Providers::IBannerAdUnit* AdsController::SingleBanner() const {
    // The banner calls work on exactly one banner. None or several is reported through CheckLogic
    // and gives null, which callers must test. The pointer is borrowed: the registry keeps the
    // ownership.
    if (!adUnits_ || adUnits_->Banner.size() != 1 || !adUnits_->Banner.front()) {
        AdsDebug::CheckLogic("banner group holds " + std::to_string(adUnits_ ? adUnits_->Banner.size() : 0) +
                             " units, not one");
        return nullptr;
    }
    return adUnits_->Banner.front().get();
}

void AdsController::ShowBanner(const Placement& placement) {
    if (!IsReadyToLoadAds()) {
        AdsDebug::LogError("Skipped ShowBanner as ads controller isn't initialized yet.");
        return;
    }
    if (IsAdDisabled(DisableAdTypes::Banner)) return;
    // Remembered so that UpdateBannerVisibility can show the banner again at the last requested
    // placement; CreateUnits starts it with the config's bannerInitialPlacement. A refused call
    // leaves it as it was.
    bannerPlacement_ = placement;
    AdsDebug::Log("show banner, placement=" + AdsDebug::OrNull(placement));
    if (auto* banner = SingleBanner()) banner->Show(placement);
}

void AdsController::HideBanner() {
    if (!IsReadyToLoadAds()) {
        AdsDebug::LogError("Skipped HideBanner as ads controller isn't initialized yet.");
        return;
    }
    AdsDebug::Log("hide banner");
    if (auto* banner = SingleBanner()) banner->Hide();
}

void AdsController::UpdateBannerVisibility() {
    if (isBannerEnabled_.Value()) ShowBanner(bannerPlacement_);
    else HideBanner();
}

// The rate goes one of three ways. Before ConfigReady it is refused; until NetworksReady it is
// stored in the config and CompletionRoutine applies it; after that it is stored and given to the
// banner at once.
void AdsController::SetBannerRefreshRate(TimeSpan refreshRate) {
    if (stage_ < Stage::ConfigReady) {
        AdsDebug::LogError("Can't set banner refresh rate until ads controller is initialized");
        return;
    }
    config_->SetBannerRefreshRate(refreshRate);
    if (stage_ < Stage::NetworksReady) {
        AdsDebug::Log("New banner refresh rate will apply when ads controller finishes initialization");
        return;
    }
    if (auto* banner = SingleBanner()) banner->SetRefreshRate(refreshRate);
}

void AdsController::LoadBanner() {
    if (!IsReadyToLoadAds()) {
        AdsDebug::LogWarning("Skipped LoadBanner as ads controller isn't ready to load ads.");
        return;
    }
    if (IsAgeRestrictedUser()) {
        AdsDebug::LogWarning("Skipped LoadBanner as the user is age regulated.");
        return;
    }
    std::string report = "Loading banner:\n";
    adsLoader_->StartupGroup(Ad::Banner, AdChannel::Main, TimeSpan::zero(), &report);
    AdsDebug::Log(report);
}

// ---- Loading, switches, values ----

void AdsController::LoadInterstitial(AdChannel adChannel) {
    if (!IsReadyToLoadAds()) {
        AdsDebug::LogWarning("Skipped LoadInterstitial as ads controller isn't ready to load ads.");
        return;
    }
    std::string report = "Loading " + EnumUtils::Name(adChannel) + " interstitial ads:\n";
    adsLoader_->StartupGroup(Ad::Interstitial, adChannel, TimeSpan::zero(), &report);
    AdsDebug::Log(report);
}

void AdsController::LoadRewarded(AdChannel adChannel) {
    if (!IsReadyToLoadAds()) {
        AdsDebug::LogWarning("Skipped LoadRewarded as ads controller isn't ready to load ads.");
        return;
    }
    std::string report = "Loading " + EnumUtils::Name(adChannel) + " rewarded ads:\n";
    adsLoader_->StartupGroup(Ad::Rewarded, adChannel, TimeSpan::zero(), &report);
    AdsDebug::Log(report);
}

// Called after changes that the gates read, such as the day, the progress or the age flag, so that
// units which have become allowed can start loading. Before the controller is ready it does
// nothing, as the start-up handles the first loading itself.
void AdsController::SyncConditions() {
    if (!IsReadyToLoadAds()) return;
    std::string report = "Refreshing ad loading loops:\n";
    adsLoader_->StartupAll(false, &report);
    postbidController_->TryStartupLoading(&report);
    AdsDebug::Log(report);
}

void AdsController::ConfigureConditions() {
    // CompletionRoutine configures the conditions itself on the way to PluginsReady, so an earlier
    // call needs nothing beyond the warning.
    if (stage_ < Stage::PluginsReady) {
        AdsDebug::LogWarning("Ads conditions will be configured after initialization.");
        return;
    }
    adsConditions_.Configure();
    SyncConditions();
}

void AdsController::SetIsAdsEnabled(bool value) {
    // Stored before the sync, because the gates read it during the loading pass.
    isAdsEnabled_ = value;
    SyncConditions();
    if (!value && isBannerEnabled_.Value()) HideBanner();
}

void AdsController::EnableAd(Ad adFormat, bool enable) {
    // Changes only the bit of this format; the others stay. The bit has an effect only while ads
    // are disabled as a whole, see IsAdDisabled. Clearing it may free units to load, so that
    // branch also syncs the loaders.
    auto flag = static_cast<int32_t>(AdFormatToDisabledAdTypes(adFormat));
    if (flag == 0) return;
    if (enable) {
        disableAdTypes = static_cast<DisableAdTypes>(static_cast<int32_t>(disableAdTypes) & ~flag);
        SyncConditions();
    } else {
        disableAdTypes = static_cast<DisableAdTypes>(static_cast<int32_t>(disableAdTypes) | flag);
    }
    if (adFormat == Ad::Banner && stage_ == Stage::AllReady) UpdateBannerVisibility();
}

void AdsController::ResetSessionValues() { sessionValues_->Reset(); }

void AdsController::SetHasUserConsent(bool value) {
    // Kept as well as sent, so CreateUnits can pass it to providers that do not exist yet; with no
    // providers the loop does nothing.
    hasUserConsent_ = value;
    ForEachProvider([value](Providers::IAdsProvider& p) { p.SetHasUserConsent(value); });
}

void AdsController::SetDoNotSell(bool value) {
    doNotSell_ = value;
    ForEachProvider([value](Providers::IAdsProvider& p) { p.SetDoNotSell(value); });
}

void AdsController::SetIsAgeRestrictedUser(bool value) {
    hasAgeRestrictedUser_ = value;
    ForEachProvider([value](Providers::IAdsProvider& p) { p.SetIsAgeRestrictedUser(value); });
    // The age flag closes both the load and the show gate, so the loading loops are refreshed as
    // well; the gates do not read the other two privacy values.
    SyncConditions();
}

void AdsController::SetRetentionDay(int32_t retentionDay) {
    sessionValues_->SetRetentionDay(retentionDay);
    SyncConditions();
}

void AdsController::SetGameProgress(int32_t newProgress) {
    // Read before the write, since plugins get both values. They are told only past NetworksReady,
    // when they have been enabled, and before the loops are refreshed.
    int32_t old = sessionValues_->GameProgress();
    sessionValues_->SetGameProgress(newProgress);
    if (stage_ > Stage::NetworksReady) ForEachPlugin([&](IAdsPlugin& p) { p.OnGameProgressChanged(old, newProgress); });
    SyncConditions();
}

void AdsController::OverrideAutoRetry(bool autoRetry) {
    if (stage_ < Stage::UnitsReady) {
        AdsDebug::LogError("Can't override auto retry before init.");
        return;
    }
    for (const auto& unit : adUnits_->AllFullscreenAdUnits()) {
        if (!unit) continue;
        auto settings = config_->adUnits->FindById(unit->AdUnitId());
        // Settings are looked up by id in the config; a unit without an entry, or one that does
        // not allow the override, keeps its retry mode.
        if (settings && settings->CanOverrideAutoRetry) unit->OverrideAutoRetry(autoRetry);
    }
}

void AdsController::OverrideRetryDelay(float minDelay, float maxDelay) {
    if (stage_ < Stage::UnitsReady) {
        AdsDebug::LogError("Can't override retry delay before init.");
        return;
    }
    adsLoader_->OverrideRetryDelay(minDelay, maxDelay);
}

void AdsController::OpenDebugMenu(Providers::AdsProviderId providerId) {
    if (stage_ < Stage::NetworksReady) {
        AdsDebug::Log("Can't open debug menu before initialization.");
        return;
    }
    AdsDebug::Log("open debug menu");
    if (auto* provider = ResolveProvider(providerId)) provider->OpenDebugMenu();
}

bool AdsController::Cheat(const std::string& code) {
    if (stage_ < Stage::ConfigReady) {
        AdsDebug::Log("Can't cheat before initialization.");
        return false;
    }
    return cheatController_->Handle(code);
}

// ---- Unit events ----

void AdsController::OnFullscreenAdLoaded(Providers::IFullscreenAdUnit& unit) {
    // Order of the news: plugins, postbid controller, loader, loading observer, public event. The
    // internal helpers are thus up to date before listeners of the public event hear of the ad.
    AdsDebug::Log("Ad loaded. " + Providers::AdUnitExtensions::GetLogDetails(unit));
    ForEachPlugin([&](IAdsPlugin& p) { p.OnAdLoaded(unit); });
    postbidController_->OnAdLoaded(&unit);
    adsLoader_->OnAdLoaded(unit);
    loadingObserver_->CheckPromises();
    switch (unit.Type()) {
        case Ad::Interstitial: InterstitialAdLoaded.Raise(unit.Channel()); break;
        case Ad::Rewarded: RewardedAdLoaded.Raise(unit.Channel()); break;
        case Ad::AppOpen: AppOpenAdLoaded.Raise(unit.Channel()); break;
        default: break;
    }
}

void AdsController::OnFullscreenAdLoadFailed(Providers::IAdUnit& unit, const AdFailure& failure) {
    auto settings = unit.Settings();
    AdsDebug::Log("Failed to load " + unit.AdUnitId() + " (" + (settings ? settings->Name : std::string()) +
                  "): " + EnumUtils::Name(failure.Reason));
    ForEachPlugin([&](IAdsPlugin& p) { p.OnAdLoadFailed(unit, failure); });
    postbidController_->OnAdLoadFailed(&unit, failure);
    adsLoader_->OnAdLoadFailed(unit, failure);
    loadingObserver_->CheckPromises();
}

// Only the loader and the observer hear of it here; the command callbacks below carry show errors
// to the public events.
void AdsController::OnFullscreenAdShowFailed(Providers::IFullscreenAdUnit& unit, const AdCallbackResult& result) {
    adsLoader_->OnAdShowFailed(unit, result.Failure);
    loadingObserver_->CheckPromises();
}

// ---- Command callbacks ----

void AdsController::OnLoadStarted() { RewardLoadingAction.Raise(true); }
void AdsController::OnLoadEnded() { RewardLoadingAction.Raise(false); }
void AdsController::OnWillShow(const Placement& placement) { RewardedWillShow.Raise(placement); }
void AdsController::OnFail(const Placement& placement, const AdCallbackResult& result) {
    OnRewardedDidFail(placement, result);
}
void AdsController::OnSuccess(const Placement& placement, Providers::IFullscreenAdUnit* adUnit,
                              const AdCallbackResult& result) {
    OnRewardedSucceed(placement, adUnit, result);
}
void AdsController::OnStepStarted(RewardedCommand::Step step, Providers::IFullscreenAdUnit* adUnit) {
    RewardedStepStarted.Raise(step, adUnit);
}
void AdsController::OnError(const Placement& placement, Ad adType, Providers::IFullscreenAdUnit* adUnit,
                            const AdFailure& failure) {
    OnAdError(placement, adType, adUnit, failure);
}

void AdsController::OnRewardedSucceed(const Placement& placement, Providers::IFullscreenAdUnit*,
                                      const AdCallbackResult& result) {
    // The session record is made only on success, while RewardedDidShow is raised either way with
    // the result, so listeners must read result.Success before they grant anything.
    if (result.Success) {
        sessionValues_->RewardedAdShown(placement);
        AdsDebug::Log("rewarded ad was shown, time=" + Number(Now()));
    }
    RewardedDidShow.Raise(placement, result);
}

void AdsController::OnRewardedDidFail(const Placement& placement, const AdCallbackResult& result) {
    RewardedDidFail.Raise(placement, result);
}

void AdsController::OnComplete(const Placement& placement, Providers::IInterstitialAdUnit* adUnit,
                               const AdCallbackResult& result) {
    OnInterstitialCommandComplete(placement, adUnit, result);
}

void AdsController::OnInterstitialCommandComplete(const Placement& placement, Providers::IInterstitialAdUnit*,
                                                  const AdCallbackResult& result) {
    // Three outcomes: a success is recorded and announced, a failure is only announced, and a skip
    // does neither.
    if (result.Success) {
        sessionValues_->InterstitialShown(placement);
        InterstitialDidShow.Raise(placement);
    } else if (!result.IsSkipped()) {
        InterstitialDidFail.Raise(placement, result);
    }
}

void AdsController::OnStepStarted(InterstitialCommand::Step step, Providers::IInterstitialAdUnit* adUnit) {
    InterstitialStepStarted.Raise(step, adUnit);
}

void AdsController::OnError(const Placement& placement, Providers::IInterstitialAdUnit* adUnit,
                            const AdFailure& failure) {
    OnAdError(placement, Ad::Interstitial, adUnit, failure);
}

void AdsController::SetCurtain(bool enable) { DoubleInterstitialCurtainAction.Raise(enable); }

void AdsController::OnStepStarted(DoubleInterstitialCommand::Step step, Providers::IInterstitialAdUnit* adUnit) {
    DoubleInterstitialStepStarted.Raise(step, adUnit);
}

void AdsController::OnStepCompleted(DoubleInterstitialCommand::Step, Providers::IInterstitialAdUnit*,
                                    const AdCallbackResult& result) {
    // The command passes no placement for a single step, so the triggered placement is taken from
    // the session values.
    Placement placement = sessionValues_->TriggeredAdPlacement();
    if (result.Success) InterstitialDidShow.Raise(placement);
    else InterstitialDidFail.Raise(placement, result);
}

void AdsController::OnComplete(const Placement& placement, const AdCallbackResult& firstResult,
                               const AdCallbackResult& secondResult) {
    OnDoubleInterstitialComplete(placement, firstResult, secondResult);
}

void AdsController::OnDoubleInterstitialComplete(const Placement& placement, const AdCallbackResult& first,
                                                 const AdCallbackResult& second) {
    // Two successes are stored as one double show and announced. A success next to a failure is
    // stored as one interstitial without an event here, since OnStepCompleted raises the events of
    // single steps. Two plain failures store nothing.
    bool both = first.Success && second.Success;
    bool any = first.Success || first.IsSkipped() || second.Success || second.IsSkipped();
    if (both) {
        sessionValues_->DoubleInterstitialShown(placement);
        DoubleInterstitialsDidShow.Raise(placement);
    } else if (any) {
        sessionValues_->InterstitialShown(placement);
    }
}

void AdsController::OnError(const Placement& placement, Providers::IAppOpenAdUnit* adUnit, const AdFailure& failure) {
    OnAdError(placement, Ad::AppOpen, adUnit, failure);
}

void AdsController::OnComplete(const Placement& placement, Providers::IAppOpenAdUnit*, const AdCallbackResult& result) {
    // The show is recorded before the event, so listeners read updated session values.
    if (result.Success) {
        sessionValues_->AppOpenAdShown(placement);
        AppOpenDidShow.Raise(placement, result);
    } else {
        AppOpenDidFail.Raise(placement, result);
    }
}

void AdsController::OnStepStarted(AppOpenCommand::Step step, Providers::IAppOpenAdUnit* adUnit) {
    AppOpenStepStarted.Raise(step, adUnit);
}

void AdsController::OnAdError(const Placement& placement, Ad kind, Providers::IAdUnit* unit, const AdFailure& failure) {
    // Dismissed and Skipped are ordinary ways for a show to end, so they stay out of
    // AnyAdErrorOccured.
    if (failure.Reason == AdFailureReason::Dismissed || failure.Reason == AdFailureReason::Skipped) return;
    AnyAdErrorOccured.Raise(placement, kind, unit, failure);
}

}  // namespace QX::Ads
