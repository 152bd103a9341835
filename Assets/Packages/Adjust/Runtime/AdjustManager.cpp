/*
 * Forwards game events, ad revenue and purchases to the Adjust SDK. Each subscribed handler
 * filters its notice and queues a closure, which later calls one of the send methods. AwakeManager
 * builds the queue and the subscriptions; ThirdManager then either hands out the launch steps or
 * drops the queue. The init step starts the SDK, and the extra step starts the queue and waits for
 * the SDK's id and version. Answers from the SDK return through OnMain, which checks the shared
 * alive flag before touching the manager.
 */
#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"

#include <cctype>
#include <cmath>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Async/GameBehaviourAwait.h"
#include "Vantor/Async/OperationCanceled.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Frame/RoutineRunner.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Device/Clipboard.h"
#include "Vantor/Services/Adjust/AdjustFake.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;

namespace {
bool Blank(const std::string& text) { return StringExtension::ExtIsBlank(text); }
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
// Ignores case by lowering both sides, so the prefix may be written in any case.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == Lower(prefix);
}
// The SDK's answers come on its own threads; they reach the manager on the main thread.
template <typename F>
void OnMain(const std::shared_ptr<bool>& alive, F work) {
    // The posted closure holds the flag weakly and does not keep it allocated. Both tests are
    // needed: SDK callbacks hold strong copies, so the flag can outlive the manager, and then its
    // value, false, stops the work.
    Async::Foreground([weak = std::weak_ptr<bool>(alive), work = std::move(work)]() mutable {
        if (auto live = weak.lock(); live && *live) work();
    });
}
}  // namespace

// One switch shared by all callers, created on first use and on by default. Config reads it on
// every call, so a change from the debug menu applies to the next event.
DevValue& AdjustManager::AdjustSetup() {
    static DevValue value("manager.adjust.setup", true);
    return value;
}

// The flag falls first, so work already posted to the main thread is dropped. Unsubscribe also
// covers a manager destroyed without DestroyManager; after DestroyManager the list is already
// empty.
AdjustManager::~AdjustManager() {
    *alive = false;
    Unsubscribe();
}

void AdjustManager::Message(const std::string& text) { AbstractManager::Message(text); }
void AdjustManager::Warning(const std::string& text) { AbstractManager::Warning(text); }

void AdjustManager::AwakeManager() {
    AbstractManager::AwakeManager();
    // An instance left from an earlier awake is destroyed before the queue and the segmentation
    // are rebuilt.
    DestroyInstance();
    adjustQueue = std::make_unique<EventQueue>("AdjustManager");
    userSegmentation = std::make_unique<UserSegmentation>(AdjustSetting::Segmentation());
    userSegmentation->requestAttribution = [this] {
        Vantor::AdjustFake::Instance().GetAttribution([alive = alive, this](const Vantor::AdjustFake::Attribution* found) {
            // The answer is copied because the work runs later, when the callback's pointer may no
            // longer be valid. A null answer stays an empty optional and is passed on as null.
            std::optional<UserSegmentation::ServiceAttribution> copy;
            if (found) copy = UserSegmentation::ServiceAttribution{found->network, found->campaign};
            OnMain(alive, [this, copy] {
                if (userSegmentation) userSegmentation->OnAttributionUpdated(copy ? &*copy : nullptr);
            });
        });
    };
    // Handlers from an earlier awake go first; otherwise each event would be queued twice.
    Unsubscribe();
    auto subscribe = [this](auto& event, auto handler) {
        auto handle = event.Add(std::move(handler));
        // The closure keeps a reference to the event source, not a copy, so the source must still
        // exist when Unsubscribe runs.
        unsubscribe.push_back([&event, handle] { event.Remove(handle); });
    };
    subscribe(EventGlobal::OnSend, [this](const EventData& event) {
        // One event may yield several proxies, each checked and queued separately. Config is not
        // asked here; when the SDK is off, ThirdManager has removed the queue and Enqueue discards
        // the action.
        for (const EventData& proxy : ConfigSendEventsAsset(event)) {
            if (!proxy.IsValid(Backend)) continue;
            Enqueue([this, proxy] {
                if (AdjustEventSend(proxy)) Message("Send event action<" + proxy.ToString() + ">");
            });
        }
    });
    subscribe(EventUserAsset::OnSend, [this](const EventData& event) {
        EventData proxy;
        if (!ConfigSendEventUser(event, proxy)) return;
        // The proxy is what gets sent, while the message names the original event. Both are
        // captured by value because the event reference ends with the handler.
        Enqueue([this, proxy, text = event.ToString()] {
            if (AdjustEventSend(proxy)) Message("Send event user<" + text + ">");
        });
    });
    subscribe(EventProgressAsset::OnSend, [this](const EventData& event) {
        EventData proxy;
        if (!ConfigSendEventProgress(event, proxy)) return;
        Enqueue([this, proxy, text = event.ToString()] {
            if (AdjustEventSend(proxy)) Message("Send event progress<" + text + ">");
        });
    });
    subscribe(AdvertisementManager::IImpression::OnRevenue(), [this](AdvertisementManager*, const RevenueInfo& revenue) {
        RevenueInfo proxy;
        // The proxy carries the source name ConfigSendEventRevenue has mapped, and that is also
        // the name in the message.
        if (!ConfigSendEventRevenue(revenue, proxy)) return;
        Enqueue([this, proxy] {
            if (AdjustRevenueSend(proxy)) Message("Send event revenue<" + proxy.system + ">");
        });
    });
    subscribe(StoreManager::OnPurchaseComplete(), [this](const StoreItemPurchase& product) {
        std::string eventName;
        if (!ConfigSendEventPurchase(product, eventName)) return;
        Enqueue([this, eventName, product] {
            if (AdjustPurchaseSend(eventName, product)) Message("Send event purchase<" + product.ProductIdentifier() + ">");
        });
    });
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
}

// Event sources are cut off before the queue goes, so no handler is left to add to it.
void AdjustManager::DestroyManager() {
    Unsubscribe();
    DestroyInstance();
    adjustQueue.reset();
    AbstractManager::DestroyManager();
}

void AdjustManager::Unsubscribe() {
    for (auto& remove : unsubscribe) remove();
    unsubscribe.clear();
    // The debug handle is kept apart from the list because it is removed through Dev, and it is
    // reset so that a second call does not remove it again.
    if (debugHandle.Valid()) Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
}

// Destroys the whole scene object that carries the SDK component, then clears the reference.
// Without an instance it only clears.
void AdjustManager::DestroyInstance() {
    if (auto* instance = adjustInstance.get()) Vantor::Object::Destroy(instance->sceneObject());
    adjustInstance = nullptr;
}

// Drops the action when there is no queue: before AwakeManager, after DestroyManager, or once
// ThirdManager has found the SDK off.
void AdjustManager::Enqueue(std::function<void()> action) {
    if (adjustQueue) adjustQueue->Enqueue(std::move(action));
}

// Tells whether the SDK may run and fills value on every path. In the editor or with the switch
// off, value holds the defaults; otherwise it holds the real settings, even when a malformed token
// makes the result false.
bool AdjustManager::Config(ConfigJson& value) {
    value = ConfigJson();
    if (App::Platform().IsEditor() || !AdjustSetup().Value()) return false;
    value = AdjustSetting::Config();
    // A placeholder or malformed token never starts the SDK.
    if (value.enableSdk && !AdjustSetting::ValidToken(value.appToken, 12)) {
        Warning("Check config, appToken is not a token");
        return false;
    }
    return value.enableSdk;
}

// Config decides the launch. When on, the factory keeps its own copy of the settings, so later
// changes do not affect this launch.
bool AdjustManager::ThirdManager(ThirdFactory& factory) {
    ConfigJson value;
    const bool on = Config(value);
    std::string json;
    JsonUtils::VantorObjectEncode(value, json);
    if (on) {
        Message("Third in mode<" + json + ">>");
        factory = [this, value](Vantor::CancellationToken token) { return ThirdManager(value, std::move(token)); };
        return true;
    }
    Message("Skip in mode<" + json + ">");
    // With the SDK off nothing will send the waiting events, so the queue is released and later
    // events are discarded by Enqueue. The base class then gives the answer.
    if (adjustQueue) adjustQueue->Dispose();
    adjustQueue.reset();
    return AbstractManager::ThirdManager(factory);
}

// Lets one update pass, then returns the two launch steps without running them. Settings and token
// are taken by value because a coroutine outlives the call that started it; the steps capture the
// manager itself, which must still exist when they run.
Vantor::Task<AdjustManager::ThirdPair> AdjustManager::ThirdManager(ConfigJson value, Vantor::CancellationToken token) {
    co_await AsyncUtils::WaitUpdate(token);
    ThirdPair pair;
    pair.init = [this, value, token] { return ThirdManagerInit(value, token); };
    pair.extra = [this, value, token] { return ThirdManagerExtra(value, token); };
    co_return pair;
}

Vantor::Task<bool> AdjustManager::ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token) {
    Message("Prepare ThirdManagerInit");
    Vantor::AdjustFake::RegisterTemplate();
    // A repeated launch replaces the earlier instance instead of adding a second one.
    DestroyInstance();
    if (Vantor::SceneObject* copy = Vantor::Templates::Instantiate(adjustTemplate)) {
        // The copy is moved into the manager's own scene, so it shares that scene's lifetime.
        Vantor::SceneManager::MoveSceneObjectToScene(copy, sceneObject()->scene());
        adjustInstance = Vantor::Ref<Vantor::AdjustSdk>(copy->GetComponent<Vantor::AdjustSdk>());
    }
    // The SDK is started here only when its component asks for a manual start. Without an instance
    // or that flag, the step skips the start and still returns true.
    if (adjustInstance && adjustInstance->startManually) {
        const bool debug = App::Platform().IsDebug();
        const bool editor = App::Platform().IsEditor();
        Vantor::AdjustFake::Config config;
        config.appToken = value.appToken;
        // A debug build outside the editor gets "sandbox" and "Debug" logging with suppression
        // disallowed. A release build gets "production", "Suppress" and suppression allowed.
        config.environment = debug ? "sandbox" : "production";
        config.allowSuppressLogLevel = !(debug && !editor);
        config.logLevel = debug && !editor ? "Debug" : "Suppress";
        // The tracking wait must end before InitSdk. Segmentation comes last because its
        // attribution request goes to the SDK.
        co_await AsyncUtils::WaitCoroutine(WaitTrack(), token);
        Vantor::AdjustFake::Instance().InitSdk(config);
        if (userSegmentation) userSegmentation->Initialize();
    }
    Message("Complete ThirdManagerInit");
    co_return true;
}

Vantor::Task<bool> AdjustManager::ThirdManagerExtra(ConfigJson, Vantor::CancellationToken token) {
    Message("Prepare ThirdManagerExtra");
    // The queue runs as its own task and is not among the awaited ones, so events need not wait
    // for the id or the version.
    if (adjustQueue) StartAsync(AsyncBehaviour::Func(this, &AdjustManager::QueueTask));
    // The id and version may never come: then the launcher's token ends the wait.
    std::vector<Vantor::Task<void>> tasks;
    tasks.reserve(3);
    tasks.push_back(Quorvik::Engine::AwaitCoroutine(*this, ExtraAttribution(), token));
    tasks.push_back(Quorvik::Engine::AwaitCoroutine(*this, ExtraIdentifier(), token));
    tasks.push_back(Quorvik::Engine::AwaitCoroutine(*this, ExtraVersion(), token));
    co_await Vantor::Tasks::WhenAll(std::move(tasks));
    // A wait ended by the token must not count as a completed step, so cancellation is raised
    // before the final message and the true result.
    token.ThrowIfCancellationRequested();
    Message("Complete ThirdManagerExtra");
    co_return true;
}

// The queue is given IsThirdLaunch as its condition. The send methods test the same state again
// when an action runs, so an action that comes too early sends nothing.
Vantor::Task<void> AdjustManager::QueueTask(Vantor::CancellationToken token) {
    Message("Prepare <adjustQueue>");
    if (adjustQueue)
        co_await Quorvik::Engine::AwaitCoroutine(
            *this, adjustQueue->Dequeue<AdjustManager>(this, [](AdjustManager& m) { return m.IsThirdLaunch(); }), token);
    Message("Complete <adjustQueue>");
}

Coroutine AdjustManager::WaitTrack() { co_yield TrackNative::WaitTrack(); }

Vantor::Routine AdjustManager::ExtraAttribution() {
    Message("Prepare <ConfigAttribution>");
    co_await ConfigAttribution();
    std::string token;
    if (ConfigAttributionToken(token)) {
        // The message leaves the token's text out.
        Message("Authorization use token<>");
        Vantor::AdjustFake::Instance().SetPushToken(token);
    }
    Message("Complete <ConfigAttribution>");
}

Vantor::Routine AdjustManager::ExtraIdentifier() {
    Message("Prepare <WaitIdentifier>");
    // The id is requested before the wait starts, so an early answer is already stored when
    // polling begins. The callback only posts to the main thread, where the field is written.
    Vantor::AdjustFake::Instance().GetAdid([this, alive = alive](std::string id) {
        OnMain(alive, [this, id] { adjustIdentifier = id; });
    });
    co_await WaitIdentifier();
    std::string id;
    // A blank answer ends the wait but is refused here, so no user property is sent for it.
    if (TryIdentifier(id)) {
        Message("Authorization use userId<" + id + ">");
        EventGlobal::SendUser({{AdjustIdentifier, id}});
    }
    Message("Complete <WaitIdentifier>");
}

// Follows the same request, wait and read order as ExtraIdentifier, but the version is only
// reported in a message.
Vantor::Routine AdjustManager::ExtraVersion() {
    Message("Prepare <WaitVersion>");
    Vantor::AdjustFake::Instance().GetSdkVersion([this, alive = alive](std::string version) {
        OnMain(alive, [this, version] { adjustVersion = version; });
    });
    co_await WaitVersion();
    std::string version;
    if (TryVersion(version)) Message("Authorization use version<" + version + ">");
    Message("Complete <WaitVersion>");
}

// Returns at once if the launch did not succeed, so the caller is not held for an id that was not
// requested from a running SDK. Otherwise it polls, and an answer can be noticed up to about a
// second late.
Vantor::Routine AdjustManager::WaitIdentifier() {
    co_await WaitThirdLaunch(false);
    if (!IsThirdLaunch()) co_return;
    while (!adjustIdentifier) co_await Vantor::WaitForSecondsRealtime{1.0f};
}

// The same polling as WaitIdentifier; any stored version ends it, even an empty one.
Vantor::Routine AdjustManager::WaitVersion() {
    co_await WaitThirdLaunch(false);
    if (!IsThirdLaunch()) co_return;
    while (!adjustVersion) co_await Vantor::WaitForSecondsRealtime{1.0f};
}

// The output is cleared first, so a false result leaves it empty and not with the caller's old
// text.
bool AdjustManager::TryIdentifier(std::string& id) {
    id.clear();
    if (!IsThirdLaunch() || !adjustIdentifier || Blank(*adjustIdentifier)) return false;
    id = *adjustIdentifier;
    return true;
}

// Needs a finished launch and a non-blank answer, like TryIdentifier.
bool AdjustManager::TryVersion(std::string& version) {
    version.clear();
    if (!IsThirdLaunch() || !adjustVersion || Blank(*adjustVersion)) return false;
    version = *adjustVersion;
    return true;
}

// Waits one frame when the SDK is on and not at all when it is off.
Vantor::Routine AdjustManager::ConfigAttribution() {
    ConfigJson value;
    if (Config(value)) co_await Vantor::NextFrame{};
}

bool AdjustManager::ConfigAttributionToken(std::string& token) {
    token.clear();
    return false;
}

// Passes the event on unchanged as the only proxy; the handler checks it for the backend.
std::vector<EventData> AdjustManager::ConfigSendEventsAsset(const EventData& event) { return {event}; }

// The proxy is filled even when the event is refused, so callers must go by the result.
bool AdjustManager::ConfigSendEventUser(const EventData& event, EventData& proxy) {
    proxy = event;
    ConfigJson value;
    return Config(value) && event.IsValid(Backend);
}

bool AdjustManager::ConfigSendEventProgress(const EventData& event, EventData& proxy) {
    proxy = event;
    ConfigJson value;
    return Config(value) && event.IsValid(Backend);
}

// Maps the ad system to the source name that is sent. "AppLovinMax" becomes "applovin_max_sdk",
// "LevelPlay" becomes "ironsource_sdk", and another name such as "Other" is just lowered to
// "other". An empty system is refused before Config is asked.
bool AdjustManager::ConfigSendEventRevenue(const RevenueInfo& revenue, RevenueInfo& proxy) {
    proxy = revenue;
    if (revenue.system.empty()) return false;
    std::string source = Lower(revenue.system);
    if (StartsWith(source, "applovin")) source = "applovin_max_sdk";
    else if (StartsWith(source, "LevelPlay")) source = "ironsource_sdk";
    proxy.system = source;
    ConfigJson value;
    return Config(value) && revenue.IsValid();
}

bool AdjustManager::ConfigSendEventPurchase(const StoreItemPurchase& product, std::string& eventName) {
    eventName.clear();
    ConfigJson value;
    // A restored purchase is refused because it was already paid for earlier, and a product
    // without a unique receipt is refused too.
    return Config(value) && product.UniqueReceipt() && product.PurchaseType() != StorePurchaseType::Restore;
}

// The event's name is used as the SDK's event token, so a blank name cannot be sent. A false
// result also keeps the handler from reporting a send.
bool AdjustManager::AdjustEventSend(const EventData& proxy) {
    if (!IsThirdLaunch() || Blank(proxy.Name())) return false;
    Vantor::AdjustFake::Event event;
    event.token = proxy.Name();
    event.callbackParameters["time"] = std::to_string(proxy.Time());
    Vantor::AdjustFake::Instance().TrackEvent(event);
    return true;
}

bool AdjustManager::AdjustRevenueSend(const RevenueInfo& revenue) {
    // A revenue that is not a finite amount above zero is not sent.
    if (!IsThirdLaunch() || Blank(revenue.system) || !std::isfinite(revenue.value) || !(revenue.value > 0)) return false;
    Vantor::AdjustFake::AdRevenue sent;
    sent.source = revenue.system;
    sent.revenue = revenue.value;
    sent.currency = revenue.currency;
    // A count below 1 is not written, which leaves the SDK structure's own default in place.
    if (revenue.unitCount >= 1) sent.adImpressionsCount = revenue.unitCount;
    sent.adRevenueNetwork = revenue.adNetwork;
    sent.adRevenueUnit = revenue.adId;
    sent.adRevenuePlacement = revenue.adPlacement;
    Vantor::AdjustFake::Instance().TrackAdRevenue(sent);
    return true;
}

// Sent as an ordinary event with the product's identifier; no price or currency is set on it.
bool AdjustManager::AdjustPurchaseSend(const std::string& eventName, const StoreItemPurchase& product) {
    if (!IsThirdLaunch() || Blank(eventName)) return false;
    Vantor::AdjustFake::Event event;
    event.token = eventName;
    event.productId = product.ProductIdentifier();
    Vantor::AdjustFake::Instance().TrackEvent(event);
    return true;
}

void AdjustManager::OnDebug(IDevDebug& debug) {
    debug.Menu("Adjust", [this](IDevMenu& menu) {
        DebugManager(menu);
        const bool setup = AdjustSetup().Value();
        // The button captures the value shown in its label and writes the opposite, so
        // "Setup<True>" switches the SDK off.
        menu.Button(std::string("Setup<") + (setup ? "True" : "False") + ">", [setup] { AdjustSetup().Value(!setup); });
        // Shows the enableSdk setting alone. It can read True while Config refuses, for instance
        // in the editor or with the switch off.
        menu.Button(std::string("Config=") + (AdjustSetting::Config().enableSdk ? "True" : "False"), nullptr);
        menu.Button(std::string("Instance=") + (adjustInstance ? "Adjust" : "null"), nullptr);
        std::string id, version;
        // The id and version buttons appear only once TryIdentifier and TryVersion succeed;
        // pressing one copies the text to the clipboard.
        if (TryIdentifier(id))
            menu.Button("Id", [this, id] {
                Vantor::Clipboard::SetText(id);
                Message("Id:<" + id + ">");
            });
        if (TryVersion(version))
            menu.Button("Version", [this, version] {
                Vantor::Clipboard::SetText(version);
                Message("Version:<" + version + ">");
            });
        // Without segmentation the two lines below show default data. The reset button tests the
        // pointer again because it runs later, when pressed.
        const UserSegmentation::AttributionData stored =
            userSegmentation ? userSegmentation->Load() : UserSegmentation::AttributionData{};
        menu.Button("Network:" + stored.Network, nullptr);
        menu.Button("Campaign:" + stored.CampaignType, nullptr);
        menu.Button("Reset attribution", [this] {
            if (userSegmentation) userSegmentation->ResetAttribution();
        });
    });
}

}  // namespace Quorvik::Third
