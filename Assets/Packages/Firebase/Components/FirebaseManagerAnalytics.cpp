/*
 * Turns game events, user properties, progress, purchases and ad revenue into Firebase Analytics
 * calls. Handlers subscribed in AwakeManager filter each event as it arrives and queue an action
 * holding a copy of its data; ThirdManagerExtra starts the coroutine that drains the queue once
 * this manager has launched, so early events wait instead of being lost. Queued actions that log
 * an event share one parameter list, which each must clear, fill and send in a single run.
 * Identifiers take a direct path past the queue, but every call that sends data still passes
 * through Launched.
 */
#include "Assets/Packages/Firebase/Components/FirebaseManagerAnalytics.h"

#include <optional>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Async/AsyncBehaviour.h"
#include "Runtime/Engine/Async/AsyncExtension.h"
#include "Runtime/Engine/Async/AsyncUtils.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "Runtime/Engine/Store/StoreManager.h"

namespace Quorvik::Third {

using namespace Quorvik::Engine;
using Vantor::FirebaseFake;

namespace {

// None and a value outside the enumeration both come out as "None".
const char* ProgressName(EventData::ProgressType type) {
    switch (type) {
        case EventData::ProgressType::Start: return "Start";
        case EventData::ProgressType::Finish: return "Finish";
        case EventData::ProgressType::Fail: return "Fail";
        case EventData::ProgressType::None: break;
    }
    return "None";
}

}  // namespace

// The handlers capture this object, so they must be gone before it is. After DestroyManager the
// list is already empty and this does nothing.
FirebaseManagerAnalytics::~FirebaseManagerAnalytics() { Unsubscribe(); }

void FirebaseManagerAnalytics::AwakeManager() {
    AbstractManager::AwakeManager();
    // Created before the subscriptions, because Enqueue drops actions while there is no queue.
    firebaseQueue = std::make_unique<EventQueue>("FirebaseManagerAnalytics");
    // Clears the handlers of an earlier awake, which would otherwise deliver each event twice.
    Unsubscribe();
    // Pairs each added handler with the action that removes it, so Unsubscribe needs no knowledge
    // of the event types. The event is held by reference and must still exist when the removal
    // runs.
    auto subscribe = [this](auto& event, auto handler) {
        auto handle = event.Add(std::move(handler));
        unsubscribe.push_back([&event, handle] { event.Remove(handle); });
    };
    subscribe(EventGlobal::OnSend, [this](const EventData& eventData) {
        // The filter runs when the event arrives, not when it is sent, so a later change of
        // settings does not affect actions already queued.
        if (!ConfigSendEventAsset(eventData)) return;
        // The event is captured by value because the action runs later, when the handler's
        // reference may no longer be valid.
        Enqueue([this, eventData] {
            // The list is a member shared by all the actions, so without clearing it the previous
            // event's parameters would go out with this one.
            ParametersClear();
            ParametersAppend(eventData);
            SendEvent(eventData.Name());
            Message("Send event action<" + eventData.ToString() + ">");
        });
    });
    subscribe(EventUserAsset::OnSend, [this](const EventData& eventData) {
        if (!ConfigSendEventUser(eventData)) return;
        Enqueue([this, eventData] {
            // Each pair becomes a user property of its own; no event is logged and the parameter
            // list is not touched.
            for (const auto& [name, text] : eventData.EnumerateRaws()) SetProperty(name, text);
            Message("Send event user<" + eventData.ToString() + ">");
        });
    });
    subscribe(EventProgressAsset::OnSend, [this](const EventData& eventData) {
        if (!ConfigSendEventProgress(eventData)) return;
        Enqueue([this, eventData] {
            ParametersClear();
            ParametersAppend(eventData);
            // Added after the event's own fields: a Finish event is logged as "Progress" with
            // those fields and type "Finish".
            ParametersAppend("type", std::string(ProgressName(eventData.Progress())));
            SendEvent("Progress");
            Message("Send event progress<" + eventData.ToString() + ">");
        });
    });
    subscribe(StoreManager::OnPurchaseComplete(), [this](const StoreItemPurchase& product) {
        if (!ConfigSendEventPurchase(&product)) return;
        Enqueue([this, product] {
            ParametersClear();
            ParametersAppend("item_id", product.ProductIdentifier());
            ParametersAppend("virtual_currency_name", product.CurrencyCode());
            // The price is the event's value and the code its currency, as Firebase reads them.
            ParametersAppend("value", static_cast<double>(product.CurrencyPrice()));
            ParametersAppend("currency", product.CurrencyCode());
            ParametersAppend("source_platform", product.StoreIdentifier());
            SendEvent("purchase");
            Message("Send event purchase<" + product.StoreIdentifier() + ">");
        });
    });
    subscribe(AdvertisementManager::IImpression::OnRevenue(), [this](AdvertisementManager*, const RevenueInfo& revenue) {
        if (!ConfigSendEventRevenue(revenue)) return;
        auto* base = GameLauncher::Manager<FirebaseManager>();
        std::string platform;
        // The platform name is settled before queueing. Revenue from a system that ConfigSystem
        // does not accept, or arriving without a FirebaseManager, is dropped here.
        if (base == nullptr || !base->ConfigSystem(revenue.system, platform)) return;
        Enqueue([this, revenue, platform] {
            ParametersClear();
            ParametersAppend("ad_platform", platform);
            ParametersAppend("ad_source", revenue.adNetwork);
            ParametersAppend("ad_unit_name", revenue.adId);
            ParametersAppend("ad_placement", revenue.adPlacement);
            ParametersAppend("ad_format", revenue.adFormat);
            ParametersAppend("value", revenue.value);
            // The currency is fixed and the value is passed on unconverted, so the revenue must
            // already be in US dollars.
            ParametersAppend("currency", std::string("USD"));
            SendEvent("ad_impression");
            Message("Send event revenue<" + revenue.system + ">");
        });
    });
}

void FirebaseManagerAnalytics::DestroyManager() {
    if (firebaseQueue) firebaseQueue->Dispose();
    // The queue goes before the handlers do; an event arriving in between passes its filter but is
    // dropped by the null check in Enqueue.
    firebaseQueue.reset();
    Unsubscribe();
    AbstractManager::DestroyManager();
}

void FirebaseManagerAnalytics::Unsubscribe() {
    // Each entry may run only once, so the list is cleared straight after.
    for (auto& remove : unsubscribe) remove();
    unsubscribe.clear();
}

// Without a queue, when analytics is off or the manager is destroyed, the action is discarded
// silently.
void FirebaseManagerAnalytics::Enqueue(std::function<void()> action) {
    if (firebaseQueue) firebaseQueue->Enqueue(std::move(action));
}

bool FirebaseManagerAnalytics::Config(ConfigJson& value) {
    return FirebaseManager::Component(value) && value.enableAnalytics;
}

// The configuration is read again for each event, and the event itself has a say through IsValid,
// which is asked about this backend by name.
bool FirebaseManagerAnalytics::ConfigSendEventAsset(const EventData& eventData) {
    ConfigJson value;
    return Config(value) && eventData.IsValid(Backend);
}

bool FirebaseManagerAnalytics::ConfigSendEventUser(const EventData& eventData) {
    ConfigJson value;
    return Config(value) && eventData.IsValid(Backend);
}

bool FirebaseManagerAnalytics::ConfigSendEventProgress(const EventData& eventData) {
    ConfigJson value;
    return Config(value) && eventData.IsValid(Backend);
}

// A purchase counts only with a unique receipt and when it is not a restore, so a repeated receipt
// or a restored product does not log revenue again. A null product is refused before anything is
// read from it.
bool FirebaseManagerAnalytics::ConfigSendEventPurchase(const StoreItemPurchase* product) {
    ConfigJson value;
    return product != nullptr && Config(value) && product->UniqueReceipt() &&
           product->PurchaseType() != StorePurchaseType::Restore;
}

bool FirebaseManagerAnalytics::ConfigSendEventRevenue(const RevenueInfo& eventData) {
    ConfigJson value;
    return Config(value) && eventData.IsValid();
}

bool FirebaseManagerAnalytics::Launched() {
    // This manager's own launch is not enough, because ThirdManagerInit returns true even when the
    // base manager did not start.
    if (!IsThirdLaunch()) return false;
    // Nothing reaches Firebase before the platform itself has started.
    auto* base = GameLauncher::Manager<FirebaseManager>();
    return base != nullptr && base->IsThirdLaunch();
}

void FirebaseManagerAnalytics::SetProperty(const std::string& nameProperty, const std::string& valueProperty) {
    // A property set before both launches is dropped, not kept for later.
    if (Launched()) FirebaseFake::Instance().SetUserProperty(nameProperty, valueProperty);
}

void FirebaseManagerAnalytics::SetId(const std::string& valueId) {
    if (Launched()) FirebaseFake::Instance().SetUserId(valueId);
}

void FirebaseManagerAnalytics::SendEvent(const std::string& nameEvent) {
    // Sends the list as it stands, so the caller must have cleared and filled it just before.
    if (Launched()) FirebaseFake::Instance().LogEvent(nameEvent, parametersFirebase);
}

void FirebaseManagerAnalytics::ParametersAppend(const std::string& name, const std::string& text) {
    parametersFirebase.push_back(Parameter::Text(name, text));
}

void FirebaseManagerAnalytics::ParametersAppend(const std::string& name, int64_t value) {
    parametersFirebase.push_back(Parameter::Integer(name, value));
}

void FirebaseManagerAnalytics::ParametersAppend(const std::string& name, double value) {
    parametersFirebase.push_back(Parameter::Double(name, value));
}

// Maps each field to one of the three parameter kinds. Narrow numbers are widened, so an int32_t 7
// is sent as the integer 7 and a float 0.5 as the double 0.5, while a bool becomes the text "True"
// or "False". A field of another type is skipped with a warning and the remaining ones are still
// added.
void FirebaseManagerAnalytics::ParametersAppend(const EventData& eventData) {
    for (const auto& property : eventData.EnumerateFields()) {
        const std::string& name = property.PropertyName();
        const auto& value = property.PropertyValue();
        // std::get_if matches the exact held type and converts nothing, so exactly one branch fits
        // and their order does not change the result.
        if (const auto* big = std::get_if<int64_t>(&value)) ParametersAppend(name, *big);
        else if (const auto* small = std::get_if<int32_t>(&value)) ParametersAppend(name, static_cast<int64_t>(*small));
        else if (const auto* wide = std::get_if<double>(&value)) ParametersAppend(name, *wide);
        else if (const auto* narrow = std::get_if<float>(&value)) ParametersAppend(name, static_cast<double>(*narrow));
        else if (const auto* text = std::get_if<std::string>(&value)) ParametersAppend(name, *text);
        else if (const auto* flag = std::get_if<bool>(&value)) ParametersAppend(name, std::string(*flag ? "True" : "False"));
        else Warning("Can't set parameter <" + name + ">");
    }
}

bool FirebaseManagerAnalytics::ThirdManager(ThirdFactory& factory) {
    ConfigJson value;
    const bool on = Config(value);
    Message(FirebaseManager::ModeLine(on, value));
    if (on) {
        factory = [this, value](Vantor::CancellationToken token) { return ThirdManager(value, std::move(token)); };
        return true;
    }
    // When analytics is off nothing will ever drain the queue, so it is dropped with whatever it
    // gathered since the awake. The handlers stay subscribed, and Enqueue ignores their actions
    // from here on.
    if (firebaseQueue) firebaseQueue->Dispose();
    firebaseQueue.reset();
    return AbstractManager::ThirdManager(factory);
}

Vantor::Task<FirebaseManagerAnalytics::ThirdPair> FirebaseManagerAnalytics::ThirdManager(ConfigJson value,
                                                                                         Vantor::CancellationToken token) {
    // The lambdas copy the configuration and the token because this method returns before the
    // steps are done.
    return FirebaseManager::StartPair([this, value, token] { return ThirdManagerInit(value, token); },
                                      [this, value, token] { return ThirdManagerExtra(value, token); }, token);
}

Vantor::Task<bool> FirebaseManagerAnalytics::ThirdManagerInit(ConfigJson, Vantor::CancellationToken token) {
    Message("Prepare ThirdManagerInit");
    if (auto* base = GameLauncher::Manager<FirebaseManager>()) {
        // Collection is switched on only after the base manager's launch has settled, and only
        // when it succeeded.
        co_await FirebaseManager::Await(*this, base->WaitThirdLaunch(false), token);
        if (base->IsThirdLaunch()) {
            FirebaseFake::Instance().SetAnalyticsCollectionEnabled(true);
            Message("Activate in mode<True>");
        }
    }
    Message("Complete ThirdManagerInit");
    // True even when the base manager is absent or failed; Launched then keeps data from being
    // sent.
    co_return true;
}

Vantor::Task<bool> FirebaseManagerAnalytics::ThirdManagerExtra(ConfigJson, Vantor::CancellationToken token) {
    Message("Prepare ThirdManagerExtra");
    if (firebaseQueue) {
        Message("Prepare <firebaseQueue>");
        // Started before the identity steps, so queued events need not wait for the tracking
        // answer or the user id. The condition makes the coroutine hold the actions back until
        // this manager counts as launched.
        StartCoroutine(firebaseQueue->Dequeue<FirebaseManagerAnalytics>(
            this, [](FirebaseManagerAnalytics& manager) { return manager.IsThirdLaunch(); }));
    }
    co_await FirebaseManager::RunBoth(*this, AsyncBehaviour::Func(this, &FirebaseManagerAnalytics::IdentityStep),
                                      AsyncBehaviour::Func(this, &FirebaseManagerAnalytics::UserStep), token);
    Message("Complete ThirdManagerExtra");
    co_return true;
}

Vantor::Task<void> FirebaseManagerAnalytics::IdentityStep(Vantor::CancellationToken token) {
    Message("Prepare <WaitTrack>");
    // The identifiers are read only after this wait, since the tracking answer can decide whether
    // the advertising one is available.
    co_await FirebaseManager::Await(*this, TrackNative::WaitTrack(), token);
    std::optional<std::string> identifier;
    std::string name;
    // Three things must hold: the lookup succeeds, it yields a value, and NameUser supplies the
    // property name to store it under. If one fails, this identifier is skipped and the next is
    // still tried.
    if (TrackNative::AdvertiseIdentifier(identifier) && identifier && EventGlobal::NameUser("idfaUser", name)) {
        Message("Authorization with idfa/gaid<" + *identifier + ">");
        SetProperty(name, *identifier);
    }
    if (TrackNative::VendorIdentifier(identifier) && identifier && EventGlobal::NameUser("idfvUser", name)) {
        Message("Authorization with idfv/asid<" + *identifier + ">");
        SetProperty(name, *identifier);
    }
    // Uses the same "idfvUser" name as the vendor identifier, so when both are present this one is
    // set last and replaces it.
    if (TrackNative::DeviceIdentifier(identifier) && identifier && EventGlobal::NameUser("idfvUser", name)) {
        Message("Authorization with idfv/aid<" + *identifier + ">");
        SetProperty(name, *identifier);
    }
    Message("Complete <WaitTrack>");
}

Vantor::Task<void> FirebaseManagerAnalytics::UserStep(Vantor::CancellationToken token) {
    auto* base = GameLauncher::Manager<FirebaseManager>();
    // Without the base manager there is no attribution to wait for, so the step ends at once and
    // no user id is set.
    if (base == nullptr) co_return;
    Message("Prepare <ConfigAttribution>");
    co_await FirebaseManager::Await(*this, base->ConfigAttribution(), token);
    std::string userId;
    // Asked only after the attribution wait; when it gives no user, the Firebase user id is left
    // as it was.
    if (base->ConfigAttributionUser(userId)) {
        Message("Authorization use userId<" + userId + ">");
        SetId(userId);
    }
    Message("Complete <ConfigAttribution>");
}

}  // namespace Quorvik::Third
