/*
 * Runs the Ondrel ad controller on behalf of the advertisement manager: creates it at start-up,
 * takes it through the consent steps, and tears it down on relaunch or destruction. ThirdManager
 * hands the launcher a factory, whose init step subscribes to the controller's events and then
 * initialises it. The per-kind operations turn ad types into unit ids through the controller's
 * table and return a neutral answer while there is no controller. Revenue and error events are
 * converted after an update wait and put into two queues under OndrelLock, which ProcessRevenue
 * and ProcessErrors drain. Developer menus reach the same state.
 */
#include "Assets/Packages/Ondrel/OndrelManager.h"

#include <cctype>
#include <exception>

#include "Assets/Packages/Ondrel/OndrelController.h"
#include "Assets/Packages/Ondrel/OndrelMediation.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "QX/Ads/AdUnits.h"
#include "QX/Analytics/BasicEventTracker.h"
#include "QX/Privacy/AgeVerificationDebug.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Async/Coroutine.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/Templates.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Runtime/Engine/Push/PushGlobal.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Frame/RoutineRunner.h"
#include "Vantor/Frame/WaitWhile.h"
#include "Vantor/Prefs/Prefs.h"

namespace Quorvik::Third {

using namespace QX::Ads;
using namespace Quorvik::Engine;
using ErrorReason = AdvertisementConst::ErrorReason;

namespace {

// Shared by the menu and the start-up: OndrelMenu writes 0 or 1 here, and ThirdManagerInit reads
// it back to set the mediation's logging, so a choice made in the menu is applied again at the
// next start-up.
constexpr const char* VerboseKey = "manager.ondrel.verbose";

// True for an absent text, an empty one and one made of white space alone, so " \t" counts as
// blank and " a" does not. The cast matters because std::isspace is undefined for negative values,
// which a plain char can hold for bytes above 127.
bool Blank(const std::optional<std::string>& text) {
    if (!text) return true;
    for (char c : *text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// Joins the unit ids of several types into one list, in the order of the types and then of the
// table. Ids are not merged: if type a has units 1 and 2 and type b has unit 2, the result is 1,
// 2, 2. The member pointer selects the reward, interstitial or banner lookup, so the three kinds
// share this loop. A null table gives an empty list.
OndrelController::Ids Chain(const AdvertisementTable* table, const AdvertisementConst::TypesInfo& types,
                            const AdvertisementTable::Units& (AdvertisementTable::*units)(const std::string&) const) {
    OndrelController::Ids ids;
    if (table == nullptr) return ids;
    for (const auto& type : types.Values())
        for (const auto& id : (table->*units)(type)) ids.push_back(id);
    return ids;
}

AdvertisementConst::TypesInfo TypesOf(std::vector<std::string> types) { return AdvertisementConst::TypesInfo(std::move(types)); }

// The window's banner utility; without a window every rectangle is zero.
App::AppWindow::UtilityBanner Banner() {
    const App::AppWindow* window = App::Window();
    return window ? window->Banner() : App::AppWindow::UtilityBanner(nullptr);
}

// Numbers in the engine's invariant shortest form.
std::string Number(double value) { return StringExtension::ExtToString(value); }
std::string Number(float value) { return StringExtension::ExtToString(value); }
std::string Number(int32_t value) { return StringExtension::ExtToString(value); }

// Gives x, y, width and height in that order, separated by commas without spaces, so a rectangle
// at 0, 10 of size 320 by 50 reads "0,10,320,50".
std::string RectText(const Vantor::Rect& r) {
    return Number(r.x) + "," + Number(r.y) + "," + Number(r.width) + "," + Number(r.height);
}

}  // namespace

// Created at the first call and shared by every manager in the process. Config reads it on each
// call, so switching it in the menu also affects a manager that is already running: its queues
// stop being handed out until it is switched back.
DevValue& OndrelManager::OndrelSetup() {
    static DevValue setup("manager.ondrel.setup", true);
    return setup;
}

OndrelManager::OndrelManager() : debugValueRevenue("manager.ondrel.revenues", true), debugValueErrors("manager.ondrel.errors", true) {}

// Callbacks that outlast the manager hold a weak pointer to this flag and test whether it has
// expired before they touch the manager again.
OndrelManager::~OndrelManager() { *alive = false; }

void OndrelManager::Log(const std::string& text) { Message(text); }

// Makes an engine routine awaitable through AsyncUtils::WaitUpdate: the routine is started on the
// runner with this manager as its owner, and the single yielded step waits until the runner no
// longer reports it as running. The routine's own steps are therefore driven by the runner, not by
// this coroutine.
Coroutine OndrelManager::RoutineSteps(Vantor::Routine routine) {
    const Vantor::RoutineHandle handle = Vantor::RoutineRunner::Start(this, std::move(routine));
    co_yield std::shared_ptr<Vantor::CustomYield>(
        std::make_shared<Vantor::WaitWhile>([handle] { return Vantor::RoutineRunner::IsRunning(handle); }));
}

OndrelController* OndrelManager::Instance() const { return instance.get(); }

QX::Analytics::BasicEventTracker* OndrelManager::AnalyticsTracker() const { return analyticsTrackerInstance.get(); }

// Answers false while there is no controller, so false can also mean that the restriction is not
// known yet.
bool OndrelManager::IsAgeRestricted() const {
    auto* controller = Instance();
    return controller != nullptr && controller->IsAgeRestricted;
}

// A launch can follow an earlier one, so the old controller, its subscriptions and its tracker are
// removed before the base class starts building new ones.
Vantor::Routine OndrelManager::LaunchManager() {
    DestroyController();
    return AdvertisementManager::LaunchManager();
}

// Undoes what ThirdManagerInit set up, and can be called when nothing was set up or twice in a
// row, because each part is skipped or simply reset when it is absent. Both LaunchManager and
// DestroyManager rely on that.
void OndrelManager::DestroyController() {
    if (auto* controller = Instance()) {
        // The list does not record which event a handle came from, so each handle is offered to
        // all three. The handlers capture this manager and have to be detached before the
        // controller's object is destroyed.
        for (auto& handle : handles) {
            controller->RevenuePaid.Remove(handle);
            controller->AnyAdErrorOccured.Remove(handle);
            controller->LoadError.Remove(handle);
        }
        controller->UnregisterPlugins();
        Vantor::Object::Destroy(controller->sceneObject());
    }
    handles.clear();
    instance = Vantor::Ref<OndrelController>();
    // This pointer does not own the controller's session values, so it has to be dropped together
    // with the controller or it would dangle.
    sessionValues = nullptr;
    if (auto* tracker = AnalyticsTracker()) Vantor::Object::Destroy(tracker->sceneObject());
    analyticsTrackerInstance = Vantor::Ref<QX::Analytics::BasicEventTracker>();
}

void OndrelManager::AwakeManager() {
    AdvertisementManager::AwakeManager();
    // The registered handler captures this manager. The handle is kept so that DestroyManager can
    // remove the handler; otherwise the developer menu could still call into a destroyed manager.
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { Dev_OnDebug(debug); });
}

void OndrelManager::DestroyManager() {
    AdvertisementManager::DestroyManager();
    DestroyController();
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    debugHandle = Vantor::EventHandle{};
}

// ---- developer menus ----

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }
std::string Region(const std::string& value) { return value.empty() ? "none" : value; }

}  // namespace

// The age verification menu needs no manager state, which is why its handler captures nothing,
// while the Ondrel menu works on this instance.
void OndrelManager::Dev_OnDebug(IDevDebug& debug) {
    debug.Menu("Ondrel", [this](IDevMenu& menu) { OndrelMenu(menu); });
    debug.Menu("Age Verification", [](IDevMenu& menu) { AgeVerificationMenu(menu); });
}

// Builds the menu from the state at the moment of the call: labels such as "Setup<True>" are plain
// strings computed here. The ad windows below appear when there is a controller with a unit table,
// the mediation buttons when OndrelMediation has an instance, and both need IsThirdLaunch.
void OndrelManager::OndrelMenu(IDevMenu& menu) {
    DebugManager(menu);
    menu.Button("Setup<" + Flag(OndrelSetup().Value()) + ">", [] { OndrelSetup().Value(!OndrelSetup().Value()); });
    menu.Button("Normal Revenue<" + Flag(debugValueRevenue.Value()) + ">",
                [this] { debugValueRevenue.Value(!debugValueRevenue.Value()); });
    menu.Button("Normal Error<" + Flag(debugValueErrors.Value()) + ">",
                [this] { debugValueErrors.Value(!debugValueErrors.Value()); });
    menu.Button("Config=" + Flag(OndrelSettings::IsLoaded()), [this] {
        std::string json;
        JsonUtils::VantorObjectEncode(OndrelSettings::Config(), json);
        Log(json);
    });
    if (IsThirdLaunch()) {
        if (auto mediation = OndrelMediation::Instance) {
            // The value read here is captured by the button, so a press flips what the label
            // shows. With a stored 1 the label says True, and the press stores 0 and passes false
            // to the mediation, which takes effect without a restart.
            const bool verbose = Vantor::Prefs::GetInt(VerboseKey, 0) != 0;
            menu.Button("MEDIATION\nVerbose<" + Flag(verbose) + ">", [verbose] {
                Vantor::Prefs::SetInt(VerboseKey, verbose ? 0 : 1);
                if (auto m = OndrelMediation::Instance) m->SetVerboseLogging(!verbose);
            });
            menu.Button("MEDIATION\nDebugger", [] {
                if (auto m = OndrelMediation::Instance) m->ShowMediationDebugger();
            });
            menu.Button("MEDIATION\nCMP=" + mediation->ConsentDialogState(), nullptr);
            menu.Button("MEDIATION\nInit=" + Flag(mediation->IsInitialized()), nullptr);
        }
        auto* controller = Instance();
        const auto* table = controller ? controller->Units().first : nullptr;
        if (table) {
            // Each ad type gets its own window. The type is captured by value because the loop
            // variable is gone by the time the window is drawn, and the controller is looked up
            // again inside, since it may have been replaced or removed since the menu was built.
            for (const auto& type : table->BannerTypes())
                menu.Window("BANNER-" + type, [this, type](IDevWindow& window) {
                    auto* c = Instance();
                    if (c == nullptr) return;
                    const TypesInfo types{type};
                    const Ids units = BannerUnits(types);
                    const DevValue* dev = nullptr;
                    // BannerDevs fills dev with the developer switch of this type. The button is
                    // left out when the table has no switch for it.
                    if (c->Units().first && c->Units().first->BannerDevs(type, dev) && dev)
                        window.Button("Setup<" + Flag(dev->Value()) + ">", [dev] { dev->Value(!dev->Value()); });
                    window.Button("Ready=" + Flag(c->ReadyBannerUnit(units)), nullptr);
                    window.Button("Points", [this, types] { Log("Points=<" + RectText(BannerPoints(types)) + ">"); });
                    window.Button("Native", [this, units] {
                        auto* live = Instance();
                        // Without a live controller the pair is value-initialised, its first
                        // member is false, and the log shows a zero rectangle just as it does for
                        // a unit without a layout.
                        const auto layout = live ? live->LayoutBannerUnit(units) : std::pair<bool, Vantor::Rect>{};
                        Log("Native=<" + RectText(layout.first ? layout.second : Vantor::Rect()) + ">");
                    });
                    window.Button("Force -> show", [c, units] { c->ShowBannerUnit(units, std::string("debug")); });
                    window.Button("Force -> hide", [c, units] { c->HideBannerUnit(units); });
                    window.Button("Force -> load", [c, units] { c->ForceBannerUnit(units); });
                    window.Button("Refresh -> true", [c, units] { c->RefreshBannerUnit(units, true); });
                    window.Button("Refresh -> false", [c, units] { c->RefreshBannerUnit(units, false); });
                });
            for (const auto& type : table->RewardTypes())
                menu.Window("REWARD-" + type, [this, type](IDevWindow& window) {
                    auto* c = Instance();
                    if (c == nullptr) return;
                    const Ids units = RewardUnits(TypesInfo{type});
                    const DevValue* dev = nullptr;
                    if (c->Units().first && c->Units().first->RewardDevs(type, dev) && dev)
                        window.Button("Setup<" + Flag(dev->Value()) + ">", [dev] { dev->Value(!dev->Value()); });
                    const bool allowed = c->AllowRewardUnit(units);
                    // The press sets the opposite of the state shown in the label, as captured
                    // when the window was built.
                    window.Button("Allow<" + Flag(allowed) + ">", [c, units, allowed] { c->AllowRewardUnit(units, !allowed); });
                    // Readiness is asked for after the allow switch, so a loaded unit that is not
                    // allowed shows False here.
                    window.Button("Ready=" + Flag(allowed && c->ReadyRewardUnit(units)), nullptr);
                    window.Button("Force -> show", [c, units] { c->ShowRewardUnit(units, std::string("debug"), nullptr); });
                    window.Button("Force -> load", [c, units] { c->ForceRewardUnit(units); });
                });
            for (const auto& type : table->InterTypes())
                menu.Window("INTER-" + type, [this, type](IDevWindow& window) {
                    auto* c = Instance();
                    if (c == nullptr) return;
                    const Ids units = InterUnits(TypesInfo{type});
                    const DevValue* dev = nullptr;
                    if (c->Units().first && c->Units().first->InterDevs(type, dev) && dev)
                        window.Button("Setup<" + Flag(dev->Value()) + ">", [dev] { dev->Value(!dev->Value()); });
                    const bool allowed = c->AllowInterUnit(units);
                    window.Button("Allow<" + Flag(allowed) + ">", [c, units, allowed] { c->AllowInterUnit(units, !allowed); });
                    window.Button("Ready=" + Flag(allowed && c->ReadyInterUnit(units)), nullptr);
                    window.Button("Force -> show", [c, units] { c->ShowInterUnit(units, std::string("debug"), nullptr); });
                    window.Button("Force -> load", [c, units] { c->ForceInterUnit(units); });
                });
        }
    }
    menu.Window("Postbid", [this](IDevWindow& window) {
        auto* c = Instance();
        auto config = c ? c->Config() : nullptr;
        if (!config || !config->postbid) {
            window.Label("Postbid config is not available");
            return;
        }
        const auto& p = *config->postbid;
        // An unset price floor is printed as an empty text, which keeps it distinguishable from a
        // floor of 0.
        auto floor = [](const std::optional<double>& v) { return v ? Number(*v) : std::string(); };
        window.Label("Enabled: " + Flag(p.Enabled));
        window.Label("PostbidCoefficient: " + Number(p.PostbidCoefficient));
        window.Label("DiscountThreshold: " + Number(p.DiscountThreshold));
        window.Label("InterstitialReductionLimit: " + Number(p.InterstitialReductionLimit));
        window.Label("ReductionPercentage: " + Number(p.ReductionPercentage));
        window.Label("DefaultRewardedPriceFloor: " + floor(p.DefaultRewardedPriceFloor));
        window.Label("RewardedReductionLimit: " + Number(p.RewardedReductionLimit));
        window.Label("ConsecutiveShowLimit: " + Number(p.ConsecutiveShowLimit));
    });
    menu.Window("Audio Ads", [this](IDevWindow& window) { AudioWindow(window); });
    menu.Window("Early Inters", [this](IDevWindow& window) {
        auto* c = Instance();
        if (c == nullptr) {
            window.Label("Early Inters settings are not available");
            return;
        }
        window.Label("GameProgress: " + Number(c->SessionValues().GameProgress()));
        if (auto report = c->GetEarlyIntersReport()) window.Label(*report);
    });
}

// Shows the audio ad settings and test buttons. The trigger at the end is offered both with and
// without a loaded configuration, which is why it is called before the early return as well.
void OndrelManager::AudioWindow(IDevWindow& window) {
    if (!OndrelSettings::IsLoaded()) {
        window.Label("Audio ads config is not available");
        DebugAudioTrigger(window);
        return;
    }
    // Taken by reference, so the Enabled button changes the settings object that OndrelSettings
    // hands out, not a copy. The labels are texts made when the window is built.
    auto& audio = OndrelSettings::AudioAdsConfig();
    window.Button("Enabled<" + Flag(audio.enabled) + ">", [&audio] { audio.enabled = !audio.enabled; });
    window.Label("StartLevel: " + Number(audio.startLevel));
    window.Label("LevelFrequency: " + Number(audio.levelFrequency));
    window.Label("CooldownSeconds: " + Number(audio.cooldownSeconds));
    window.Label("AfterInterstitialCooldownSeconds: " + Number(audio.afterInterstitialCooldownSeconds));
    window.Label("AfterRewardedCooldownSeconds: " + Number(audio.afterRewardedCooldownSeconds));
    window.Label("LevelStartDelaySeconds: " + Number(audio.levelStartDelaySeconds));
    window.Label("AttemptIntervalSeconds: " + Number(audio.attemptIntervalSeconds));
    if (auto* c = Instance()) {
        // GetAudioAdsReport returns no text when it has nothing to report, and the fallback label
        // is shown instead.
        window.Label(c->GetAudioAdsReport().value_or("Audio unit is not initialized"));
        window.Button("Check conditions", [this] { Log("Audio allow=<" + Flag(IsAudioAdAllowed("debug")) + ">"); });
        window.Button("Force -> show", [this] {
            ShowAudioAd("debug", [this](bool watched) { Log("Audio watch=<" + Flag(watched) + ">"); });
        });
    } else {
        window.Label("Ondrel is not initialized");
    }
    DebugAudioTrigger(window);
}

// Each button shows the current override and moves on to the next one when pressed. An empty
// region reads "none", and an unset treatment group reads "system".
void OndrelManager::AgeVerificationMenu(IDevMenu& menu) {
    using QX::Privacy::AgeVerificationDebug;
    menu.Button("Force Age Regulations = " + Flag(AgeVerificationDebug::ForceAgeRegulations()),
                [] { AgeVerificationDebug::SetForceAgeRegulations(!AgeVerificationDebug::ForceAgeRegulations()); });
    menu.Button("Override Jurisdiction = " + Region(AgeVerificationDebug::OverrideJurisdiction()), [] {
        AgeVerificationDebug::SetOverrideJurisdiction(AgeVerificationDebug::NextRegion(AgeVerificationDebug::OverrideJurisdiction()));
    });
    menu.Button("Override GeoIP = " + Region(AgeVerificationDebug::OverrideGeoIp()), [] {
        AgeVerificationDebug::SetOverrideGeoIp(AgeVerificationDebug::NextRegion(AgeVerificationDebug::OverrideGeoIp()));
    });
    const auto group = AgeVerificationDebug::OverrideTreatmentGroup();
    menu.Button("Treatment Group = " + (group ? AgeVerificationDebug::GroupName(*group) : std::string("system")), [group] {
        AgeVerificationDebug::SetOverrideTreatmentGroup(AgeVerificationDebug::NextGroup(group));
    });
}

// Returns false and leaves the caller's value untouched while the setup switch is off. Callers use
// the result as the question whether Ondrel takes part at all, not just as a way to read the
// settings.
bool OndrelManager::Config(ConfigJson& value) {
    if (!OndrelSetup().Value()) return false;
    value = OndrelSettings::Config();
    return true;
}

// With the setup switch on, supplies a factory for the start-up steps and returns true. With it
// off, the decision goes to the base class, and the logged JSON is that of a default-constructed
// configuration, since Config did not fill it in.
bool OndrelManager::ThirdManager(ThirdFactory& factory) {
    ConfigJson value;
    const bool on = Config(value);
    std::string json;
    JsonUtils::VantorObjectEncode(value, json);
    if (!on) {
        Log("Skip in mode<" + json + ">");
        return AdvertisementManager::ThirdManager(factory);
    }
    TrackNative::ExternalConsent(true);
    Log("Third in mode<" + json + ">>");
    // The configuration is copied into the factory, so the whole start-up works with the state
    // read here even if the settings are replaced before the launcher calls it.
    factory = [this, value](Vantor::CancellationToken token) { return ThirdManager(value, std::move(token)); };
    return true;
}

// Returns two steps for the launcher without running either. Value and token are taken by value
// because a coroutine's reference parameters could dangle after the first suspension, and each
// step gets its own copies.
Vantor::Task<OndrelManager::ThirdPair> OndrelManager::ThirdManager(ConfigJson value, Vantor::CancellationToken token) {
    co_await AsyncUtils::WaitUpdate(token);
    ThirdPair pair;
    pair.init = [this, value, token] { return ThirdManagerInit(value, token); };
    pair.extra = [this, value, token] { return ThirdManagerExtra(value, token); };
    co_return pair;
}

// The order of the steps matters: controller and subscriptions first, then age verification, GDPR
// consent, verbosity, banner area and tracker, then Initialize, and finally the tracking request
// and the game progress. The result is what the controller reported to the callback, so the later
// steps run even when it reported false.
Vantor::Task<bool> OndrelManager::ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token) {
    Log("Prepare ThirdManagerInit");
    // A missing template or configuration ends the start-up as a failure instead of a crash.
    OndrelController* controller = nullptr;
    // Into the manager's own scene, at its root: not under the manager.
    if (Vantor::Templates::Has(controllerTemplate))
        if (auto* object = Vantor::Templates::Instantiate(controllerTemplate)) {
            Vantor::SceneManager::MoveSceneObjectToScene(object, sceneObject()->scene());
            // The copy keeps the template's name.
            const std::string clone = "(Clone)";
            const std::string& name = object->name();
            // The length test comes first because the subtraction is unsigned and would wrap for a
            // shorter name. "Ondrel(Clone)" has 13 characters and the suffix 7, so the comparison
            // starts at 6 and the name becomes "Ondrel". A name without the suffix stays as it is.
            if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
                object->SetName(name.substr(0, name.size() - clone.size()));
            controller = object->GetComponent<OndrelController>();
        }
    if (controller == nullptr || !value.config) {
        Warning(controller == nullptr ? "Failed ThirdManagerInit, the controller template is missing"
                                      : "Failed ThirdManagerInit, the configuration is missing");
        // The copy has not been stored in instance yet, so DestroyController would not find it. It
        // has to be removed here when the configuration is missing.
        if (controller) Vantor::Object::Destroy(controller->sceneObject());
        co_return false;
    }
    instance = Vantor::Ref<OndrelController>(controller);
    // Built with an empty owner, so it points into the controller without keeping it alive or ever
    // deleting it. The controller must outlive it, and DestroyController clears it for that
    // reason.
    sessionValues = std::shared_ptr<IAdsSessionValues>(std::shared_ptr<void>(), &controller->SessionValues());
    // Subscribed before Initialize, so that revenue or errors raised while the controller
    // initialises already reach the queues.
    handles.push_back(controller->RevenuePaid.Add([this](const Info::RevenuePaidInfo& info) { Ondrel_OnRevenuePaid(info); }));
    handles.push_back(controller->AnyAdErrorOccured.Add(
        [this](const Placement&, Ad ad, Providers::IAdUnit* unit, const AdFailure& failure) {
            Ondrel_OnAnyAdErrorOccured(ad, unit, failure);
        }));
    handles.push_back(controller->LoadError.Add(
        [this](Providers::IAdUnit* unit, const AdFailure& failure) { Ondrel_OnLoadError(unit, failure); }));

    Log("Prepare <AgeVerificationFlow>");
    if (!privacyConfig) privacyConfig = QX::Privacy::PrivacyConfig::Shipped();
    // Kept in a member rather than a local, so the flow remains available after its launch step
    // has finished. It works on the controller created above, and its launch step is awaited
    // before consent is requested and before Initialize.
    ageVerification = std::make_unique<QX::Privacy::AgeVerificationFlow>(privacyConfig, controller);
    co_await ageVerification->OnLaunchFlow();
    Log("Complete <AgeVerificationFlow>");
    Log("Prepare <RequestGdpr>");
    co_await AsyncUtils::WaitUpdate(RoutineSteps(TrackNative::RequestGdpr()), token);
    Log("Complete <RequestGdpr>");
    if (auto mediation = OndrelMediation::Instance) mediation->SetVerboseLogging(Vantor::Prefs::GetInt(VerboseKey, 0) != 0);
    // Starts the cached banner area again for this controller. BannerPoints grows it from this
    // value, so an area from an earlier launch does not carry over. Without a window it starts at
    // zero.
    native = Banner().SafePoints(false);
    QX::Analytics::BasicEventTracker* tracker = nullptr;
    // The tracker is optional: with no template name, no such template or no tracker component on
    // the copy, start-up goes on and Initialize receives a null tracker. Unlike the controller,
    // the copy is placed under the manager. A copy without the component is destroyed at once.
    if (!analyticsTrackerTemplate.empty() && Vantor::Templates::Has(analyticsTrackerTemplate))
        if (auto* object = Vantor::Templates::Instantiate(analyticsTrackerTemplate)) {
            object->transform()->SetParent(sceneObject()->transform());
            tracker = object->GetComponent<QX::Analytics::BasicEventTracker>();
            if (tracker != nullptr) {
                analyticsTrackerInstance = Vantor::Ref<QX::Analytics::BasicEventTracker>(tracker);
                tracker->Initialize();
            } else {
                Vantor::Object::Destroy(object);
            }
        }

    // Turns the controller's callback into something that can be awaited. The source is shared by
    // the callback and the token's handler, so a result that arrives after the wait was cancelled
    // still finds a valid object. Whichever of the two comes first ends the wait.
    auto source = std::make_shared<Vantor::TaskCompletionSource<bool>>();
    auto callback = [source](bool result) { source->TrySetResult(result); };
    // Passed on as a running task instead of being awaited here. FetchUserId waits for
    // TrackNative::WaitTrack, while this method does not request tracking until Initialize has
    // reported back.
    Vantor::Task<std::string> userId = FetchUserId();
    controller->Initialize(value, debugValueEnable, callback, userId, tracker);
    // No time-out of its own: the launcher's token ends the wait.
    auto registration = token.Register([source, token] { source->TrySetCanceled(token); });
    const bool result = co_await source->Task();

    Log("Prepare <RequestTrack>");
    co_await AsyncUtils::WaitUpdate(RoutineSteps(TrackNative::RequestTrack()), token);
    Log("Complete <RequestTrack>");
    // Looked up again instead of using the local pointer, because the controller may have been
    // destroyed during the waits above.
    if (auto* live = Instance()) live->SetGameProgress(GetGameProgress());
    Log("Complete ThirdManagerInit");
    co_return result;
}

// The configuration is not needed, hence the unnamed parameter. Without a push object the
// authorisation request is skipped, and the token check then still lets a cancelled launch end
// here instead of reporting success.
Vantor::Task<bool> OndrelManager::ThirdManagerExtra(ConfigJson, Vantor::CancellationToken token) {
    Log("Prepare ThirdManagerExtra");
    if (auto* push = AppGlobal::Instance<PushGlobal>()) co_await AsyncUtils::WaitUpdate(RoutineSteps(push->RequestAuthorization()), token);
    token.ThrowIfCancellationRequested();
    Log("Complete ThirdManagerExtra");
    co_return true;
}

// Waits for tracking while Ondrel is switched on. Otherwise the routine ends straight away, and
// FetchUserId goes on without a delay.
Vantor::Routine OndrelManager::ConfigAttribution() {
    ConfigJson value;
    if (Config(value)) co_await TrackNative::WaitTrack();
}

// Returns true when Ondrel is on and the platform gave an identifier. In the other cases the id
// becomes an empty string rather than staying unset, so a caller that ignores the result still
// reads a value. Clearing it first keeps an id passed in by the caller from being mistaken for a
// new one.
bool OndrelManager::ConfigAttributionUser(std::optional<std::string>& id) {
    ConfigJson value;
    id.reset();
    if (Config(value) && TrackNative::VendorIdentifier(id) && id) return true;
    id = std::string();
    return false;
}

Vantor::Task<std::string> OndrelManager::FetchUserId() {
    Log("Prepare <FetchUserId>");
    // The wait ends too when the manager is destroyed (a restart of the game): nobody is left
    // to ask for the id.
    const std::weak_ptr<bool> live = alive;
    co_await AsyncUtils::WaitUpdate(RoutineSteps(ConfigAttribution()));
    // Checked before any member is used again, because after the wait this may point to a
    // destroyed manager. The same empty text is returned when no identifier is available.
    if (live.expired()) co_return std::string();
    std::optional<std::string> id;
    if (ConfigAttributionUser(id)) Log("Authorization use userId<" + id.value_or("") + ">");
    Log("Complete <FetchUserId>");
    co_return id.value_or("");
}

int32_t OndrelManager::GetWatchedRewardsCount() {
    auto* controller = Instance();
    return controller ? controller->LifetimeRewardedAdsWatchCount() : 0;
}

void OndrelManager::UpdateGameProgress() {
    auto* controller = Instance();
    if (controller == nullptr) return;
    const int32_t progress = GetGameProgress();
    controller->SetGameProgress(progress);
    Log("[UpdateGameProgress] New progress: " + std::to_string(progress));
}

// Hands over the address of the settings object itself, not a copy made here. Without a controller
// nothing is passed on.
void OndrelManager::UpdateEarlyIntersConfig() {
    auto& setting = OndrelSettings::EarlyIntersConfig();
    if (auto* controller = Instance()) controller->UpdateEarlyIntersConfig(&setting);
}

void OndrelManager::AudioIconPosition(const Vantor::Rect* rect) {
    if (auto* controller = Instance(); controller && rect) controller->SetAudioIconPosition(*rect);
}

// ---- converters ----

std::string OndrelManager::InfoSystem(const std::optional<std::string>& mediation) {
    return Blank(mediation) ? "Ondrel" : *mediation;
}

// Falls back to the name from InfoSystem, so a record always names a network. With both mediation
// and network blank, system and network read "Ondrel"; with the network alone blank, the network
// repeats the mediation's name.
std::string OndrelManager::InfoNetwork(const std::optional<std::string>& network, const std::string& system) {
    return Blank(network) ? system : *network;
}

AdvertisementManager::AdFormat OndrelManager::InfoFormat(Ad ad) {
    switch (ad) {
        case Ad::Banner: return AdFormat::Banner;
        case Ad::Interstitial: return AdFormat::Interstitial;
        case Ad::Rewarded: return AdFormat::Reward;
        default: return AdFormat::None;
    }
}

// The table is indexed by the numeric value of AdFailureReason, so its order must follow that
// enum. For example, 4 gives FailedToLoad and 10 gives NoFill, while -1 or 11 falls outside the
// range and gives Unspecified. A value added to the enum needs an entry here and a new upper
// bound.
ErrorReason OndrelManager::InfoReason(AdFailureReason reason) {
    static const ErrorReason table[11] = {
        ErrorReason::NotInitialized, ErrorReason::NoConnection, ErrorReason::Unspecified, ErrorReason::Unspecified,
        ErrorReason::FailedToLoad,   ErrorReason::FailedToDisplay, ErrorReason::Unspecified, ErrorReason::Unspecified,
        ErrorReason::Unspecified,    ErrorReason::Unspecified,     ErrorReason::NoFill};
    const auto index = static_cast<int32_t>(reason);
    return index >= 0 && index <= 10 ? table[index] : ErrorReason::Unspecified;
}

std::string OndrelManager::InfoAd(Ad ad) {
    switch (ad) {
        case Ad::Banner: return "banner";
        case Ad::Interstitial: return "interstitial";
        case Ad::Rewarded: return "reward";
        default: return "";
    }
}

// Finds the type a unit id belongs to, using the lookup for the ad's kind. Without a controller or
// table, for an unknown id and for other kinds the result is empty, and whatever a failed lookup
// may have written is dropped.
std::string OndrelManager::InfoType(Ad ad, const std::string& unitId) {
    auto* controller = Instance();
    const auto* table = controller ? controller->Units().first : nullptr;
    std::string type;
    if (table == nullptr) return type;
    const bool found = ad == Ad::Banner         ? table->BannerTypes(unitId, type)
                       : ad == Ad::Interstitial ? table->InterTypes(unitId, type)
                       : ad == Ad::Rewarded     ? table->RewardTypes(unitId, type)
                                                : false;
    return found ? type : std::string();
}

// The order of the assignments counts: the network falls back to the system, and the type is
// looked up from the id, so system and adId must be set first. Without details the default record
// is returned, and missing revenue becomes 0.
AdvertisementManager::UnitInfo OndrelManager::InfoDetails(Ad ad, const std::optional<AdDetails>& details) {
    UnitInfo info;
    if (!details) return info;
    info.system = InfoSystem(details->Mediation);
    info.format = InfoFormat(ad);
    info.adNetwork = InfoNetwork(details->Network, info.system);
    info.adId = details->AdUnit.value_or("");
    info.adType = InfoType(ad, info.adId);
    info.adFormat = InfoAd(ad);
    info.value = details->Revenue.value_or(0.0);
    info.currency = details->RevenueCurrency.value_or("");
    return info;
}

AdvertisementManager::RevenueInfo OndrelManager::InfoRevenue(const Info::RevenuePaidInfo& paid) {
    RevenueInfo info;
    info.system = InfoSystem(paid.Mediation);
    info.format = InfoFormat(paid.Ad);
    info.adNetwork = InfoNetwork(paid.Network, info.system);
    info.adId = paid.AdUnitIdentifier;
    info.type = InfoType(paid.Ad, paid.AdUnitIdentifier);
    info.adFormat = InfoAd(paid.Ad);
    info.value = paid.Revenue;
    info.currency = paid.Currency;
    info.adPlacement = paid.Placement;
    info.adCreative = paid.AdReviewCreativeId;
    info.unitRetry = -1;
    info.unitCount = -1;
    // Passed on as received, so it can be blank even though system already carries the fallback
    // name.
    info.mediation = paid.Mediation;
    return info;
}

// The unit id may be empty for failures that are not tied to a unit. No type is looked up here,
// unlike in the revenue record.
AdvertisementManager::ErrorInfo OndrelManager::InfoError(Ad ad, const std::string& unitId, const AdFailure& failure) {
    ErrorInfo info;
    info.system = InfoSystem(failure.Mediation);
    info.format = InfoFormat(ad);
    info.adNetwork = InfoNetwork(failure.Network, info.system);
    info.adId = unitId;
    info.reason = InfoReason(failure.Reason);
    info.error = failure.ErrorCode;
    info.adDebug = failure.WaterfallInfo.ToString();
    return info;
}

// ---- per-kind operations ----

AdvertisementManager::TypesInfo OndrelManager::RewardTypes() {
    auto* c = Instance();
    return c && c->Units().first ? TypesOf(c->Units().first->RewardTypes()) : TypesInfo::Absent();
}
// Chain receives a null table when there is no controller, so the result is then an empty list and
// not an error.
OndrelManager::Ids OndrelManager::RewardUnits(const TypesInfo& types) {
    auto* c = Instance();
    return Chain(c ? c->Units().first : nullptr, types, &AdvertisementTable::RewardUnits);
}
AdvertisementManager::UnitInfo OndrelManager::RewardInfo(const TypesInfo& types) {
    auto* c = Instance();
    return c ? InfoDetails(Ad::Rewarded, c->DetailsRewardUnit(RewardUnits(types))) : UnitInfo{};
}
bool OndrelManager::RewardAllow(const TypesInfo& types) {
    auto* c = Instance();
    return c && c->AllowRewardUnit(RewardUnits(types));
}
void OndrelManager::RewardAllow(const TypesInfo& types, bool allow) {
    if (auto* c = Instance()) c->AllowRewardUnit(RewardUnits(types), allow);
}
// Asks the controller for readiness and does not consult RewardAllow itself. The developer menu
// combines the two.
bool OndrelManager::RewardExist(const TypesInfo& types) {
    auto* c = Instance();
    return c && c->ReadyRewardUnit(RewardUnits(types));
}
void OndrelManager::RewardWatch(const TypesInfo& types, const std::string& placement, RewardResult callback) {
    auto* c = Instance();
    // Readiness is checked at the moment of showing, since it may have changed after the caller's
    // own check. The refusal calls back before this method returns, so callers must be ready for a
    // result during the call. The callback may be empty, which is tested on both paths.
    if (c == nullptr || !RewardExist(types)) {
        if (callback) callback(false, false);
        return;
    }
    c->ShowRewardUnit(RewardUnits(types), placement, [callback](std::pair<bool, bool> result) {
        if (callback) callback(result.first, result.second);
    });
}

AdvertisementManager::TypesInfo OndrelManager::InterTypes() {
    auto* c = Instance();
    return c && c->Units().first ? TypesOf(c->Units().first->InterTypes()) : TypesInfo::Absent();
}
OndrelManager::Ids OndrelManager::InterUnits(const TypesInfo& types) {
    auto* c = Instance();
    return Chain(c ? c->Units().first : nullptr, types, &AdvertisementTable::InterUnits);
}
AdvertisementManager::UnitInfo OndrelManager::InterInfo(const TypesInfo& types) {
    auto* c = Instance();
    return c ? InfoDetails(Ad::Interstitial, c->DetailsInterUnits(InterUnits(types))) : UnitInfo{};
}
bool OndrelManager::InterAllow(const TypesInfo& types) {
    auto* c = Instance();
    return c && c->AllowInterUnit(InterUnits(types));
}
void OndrelManager::InterAllow(const TypesInfo& types, bool allow) {
    if (auto* c = Instance()) c->AllowInterUnit(InterUnits(types), allow);
}
bool OndrelManager::InterExist(const TypesInfo& types) {
    auto* c = Instance();
    return c && c->ReadyInterUnit(InterUnits(types));
}
// Works like RewardWatch but with a single result: false means that there was no controller, no
// ready unit, or that the controller reported the ad as not shown.
void OndrelManager::InterWatch(const TypesInfo& types, const std::string& placement, InterResult callback) {
    auto* c = Instance();
    if (c == nullptr || !InterExist(types)) {
        if (callback) callback(false);
        return;
    }
    c->ShowInterUnit(InterUnits(types), placement, [callback](bool shown) {
        if (callback) callback(shown);
    });
}

AdvertisementManager::TypesInfo OndrelManager::BannerTypes() {
    auto* c = Instance();
    return c && c->Units().first ? TypesOf(c->Units().first->BannerTypes()) : TypesInfo::Absent();
}
OndrelManager::Ids OndrelManager::BannerUnits(const TypesInfo& types) {
    auto* c = Instance();
    return Chain(c ? c->Units().first : nullptr, types, &AdvertisementTable::BannerUnits);
}
AdvertisementManager::UnitInfo OndrelManager::BannerInfo(const TypesInfo& types) {
    auto* c = Instance();
    return c ? InfoDetails(Ad::Banner, c->DetailsBannerUnits(BannerUnits(types))) : UnitInfo{};
}
bool OndrelManager::BannerExist(const TypesInfo& types) {
    auto* c = Instance();
    return c && c->ReadyBannerUnit(BannerUnits(types));
}
// Hiding needs no ready unit, so a banner can be taken down even when no other one is loaded. A
// request to show without a ready unit does nothing and is not remembered, so the caller has to
// ask again later.
void OndrelManager::BannerActive(const TypesInfo& types, const std::string& placement, bool active) {
    auto* c = Instance();
    if (c == nullptr || !c->IsReadyToLoadAds()) return;
    if (!active)
        c->HideBannerUnit(BannerUnits(types));
    else if (BannerExist(types))
        c->ShowBannerUnit(BannerUnits(types), placement);
}
// Returns a zero rectangle while there is no ready banner or no layout, but leaves the cached area
// alone. The earlier area therefore counts again as soon as a layout is available.
Vantor::Rect OndrelManager::BannerPoints(const TypesInfo& types) {
    auto* c = Instance();
    if (c == nullptr || !BannerExist(types)) return Vantor::Rect();
    const auto [has, layout] = c->LayoutBannerUnit(BannerUnits(types));
    if (!has) return Vantor::Rect();
    // The reported area never shrinks below the default banner or a larger one seen before.
    native = App::AppWindow::UtilityBanner::CachePoints(Banner().NativePoints(layout), native);
    return native;
}

bool OndrelManager::IsAudioAdAllowed(const std::string& placement) {
    auto* c = Instance();
    return c && c->CanPlayAudioAds(placement);
}

// Calls back with false when there is no controller; otherwise the callback is moved to the
// controller, which then answers. IsAudioAdAllowed is not asked here.
void OndrelManager::ShowAudioAd(const std::string& placement, std::function<void(bool)> callback) {
    auto* c = Instance();
    if (c == nullptr) {
        if (callback) callback(false);
        return;
    }
    c->PlayAudioAds(placement, std::move(callback));
}

// Offers the reward operations as a table of functions. They capture the manager and not the
// controller, so the same table keeps working after a relaunch has replaced the controller. The
// manager must outlive the returned entries.
std::vector<AdvertisementConst::RewardInfo> OndrelManager::ProcessReward() {
    AdvertisementConst::RewardInfo info;
    info.types = [this] { return RewardTypes(); };
    info.info = [this](const TypesInfo& t) { return RewardInfo(t); };
    info.allowGet = [this](const TypesInfo& t) { return RewardAllow(t); };
    info.allowSet = [this](const TypesInfo& t, bool allow) { RewardAllow(t, allow); };
    info.exist = [this](const TypesInfo& t) { return RewardExist(t); };
    info.watch = [this](const TypesInfo& t, const std::string& p, RewardResult r) { RewardWatch(t, p, std::move(r)); };
    return {info};
}

std::vector<AdvertisementConst::InterInfo> OndrelManager::ProcessInter() {
    AdvertisementConst::InterInfo info;
    info.types = [this] { return InterTypes(); };
    info.info = [this](const TypesInfo& t) { return InterInfo(t); };
    info.allowGet = [this](const TypesInfo& t) { return InterAllow(t); };
    info.allowSet = [this](const TypesInfo& t, bool allow) { InterAllow(t, allow); };
    info.exist = [this](const TypesInfo& t) { return InterExist(t); };
    info.watch = [this](const TypesInfo& t, const std::string& p, InterResult r) { InterWatch(t, p, std::move(r)); };
    return {info};
}

std::vector<AdvertisementConst::BannerInfo> OndrelManager::ProcessBanner() {
    AdvertisementConst::BannerInfo info;
    info.types = [this] { return BannerTypes(); };
    info.info = [this](const TypesInfo& t) { return BannerInfo(t); };
    info.exist = [this](const TypesInfo& t) { return BannerExist(t); };
    // The single entry point for showing and hiding: the flag selects the direction, and the
    // placement is used for showing alone.
    info.active = [this](const TypesInfo& t, const std::string& p, bool a) { BannerActive(t, p, a); };
    info.points = [this](const TypesInfo& t) { return BannerPoints(t); };
    return {info};
}

// ---- queues ----

std::vector<AdvertisementManager::RevenueInfo> OndrelManager::ProcessRevenue() {
    ConfigJson value;
    // While the setup switch is off, the queue is not drained. Three waiting records stay there
    // and come out at the first call after it is switched on again.
    if (!Config(value)) return {};
    std::vector<RevenueInfo> batch;
    {
        std::lock_guard guard(OndrelLock);
        // The swap leaves the queue empty and takes the records in one short step, so the lock is
        // not held while the caller works through the batch.
        batch.swap(revenues);
    }
    // With the revenue switch off, the records have already left the queue and are discarded:
    // three waiting records give an empty batch and do not return when the switch is turned on.
    if (!debugValueRevenue.Value()) batch.clear();
    return batch;
}

// Same scheme as ProcessRevenue, with its own queue and switch but the same lock.
std::vector<AdvertisementManager::ErrorInfo> OndrelManager::ProcessErrors() {
    ConfigJson value;
    if (!Config(value)) return {};
    std::vector<ErrorInfo> batch;
    {
        std::lock_guard guard(OndrelLock);
        batch.swap(errors);
    }
    if (!debugValueErrors.Value()) batch.clear();
    return batch;
}

// Stops a std::exception thrown by a revenue handler from reaching the caller: it is logged, and
// the caller can go on with its next record. Exceptions of other types pass through.
void OndrelManager::IImpression_FireOnRevenue(AdvertisementManager* manager, const RevenueInfo& revenue) {
    try {
        AdvertisementManager::IImpression_FireOnRevenue(manager, revenue);
    } catch (const std::exception& e) {
        Error(std::string("Revenue handler failed <") + e.what() + ">");
    }
}

void OndrelManager::IImpression_FireOnError(AdvertisementManager* manager, const ErrorInfo& info) {
    try {
        AdvertisementManager::IImpression_FireOnError(manager, info);
    } catch (const std::exception& e) {
        Error(std::string("Error handler failed <") + e.what() + ">");
    }
}

// Queues the record after an update wait instead of inside the controller's event. The lambda
// captures nothing and gets its data as parameters, because captures would die with the temporary
// lambda, while parameters live in the coroutine's own frame. The info is copied for the same
// reason: the reference may be gone after the wait.
void OndrelManager::Ondrel_OnRevenuePaid(const Info::RevenuePaidInfo& info) {
    std::weak_ptr<bool> live = alive;
    [](OndrelManager* self, std::weak_ptr<bool> live, Info::RevenuePaidInfo copy) -> Vantor::Task<void> {
        co_await AsyncUtils::WaitUpdate();
        // If the manager went away during the wait, self is no longer valid, and the record is
        // dropped.
        if (live.expired()) co_return;
        // Converted before the lock is taken, so the lock covers nothing but the insertion.
        // InfoRevenue looks up the type in the controller present at this time; if it was removed
        // during the wait, the type stays empty.
        RevenueInfo record = self->InfoRevenue(copy);
        std::lock_guard guard(self->OndrelLock);
        self->revenues.push_back(std::move(record));
    }(this, live, info);
}

// Takes the failures without a unit and queues them with an empty unit id. Together with
// Ondrel_OnLoadError, which takes those with a unit, this keeps one failure from being queued
// twice when both events are raised for it.
void OndrelManager::Ondrel_OnAnyAdErrorOccured(Ad ad, Providers::IAdUnit* unit, const AdFailure& failure) {
    // Failures of a unit come through the controller's LoadError instead.
    if (unit != nullptr) return;
    std::weak_ptr<bool> live = alive;
    [](OndrelManager* self, std::weak_ptr<bool> live, Ad ad, AdFailure copy) -> Vantor::Task<void> {
        co_await AsyncUtils::WaitUpdate();
        if (live.expired()) co_return;
        ErrorInfo record = self->InfoError(ad, "", copy);
        std::lock_guard guard(self->OndrelLock);
        self->errors.push_back(std::move(record));
    }(this, live, ad, failure);
}

// The unit's kind and id are read before the coroutine starts and passed by value, because the
// unit behind the pointer may no longer exist after the wait. A failure without a unit is ignored
// here.
void OndrelManager::Ondrel_OnLoadError(Providers::IAdUnit* unit, const AdFailure& failure) {
    if (unit == nullptr) return;
    std::weak_ptr<bool> live = alive;
    [](OndrelManager* self, std::weak_ptr<bool> live, Ad ad, std::string id, AdFailure copy) -> Vantor::Task<void> {
        co_await AsyncUtils::WaitUpdate();
        if (live.expired()) co_return;
        ErrorInfo record = self->InfoError(ad, id, copy);
        std::lock_guard guard(self->OndrelLock);
        self->errors.push_back(std::move(record));
    }(this, live, unit->Type(), unit->AdUnitId(), failure);
}

}  // namespace Quorvik::Third
