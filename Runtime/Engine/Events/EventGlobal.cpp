/*
 * Turns an event identity into an analytics record and raises it for the backends. AwakeGlobal
 * hooks the debug menu, PreLaunchGlobal reads the switch and loads the definition assets into
 * three tables, and the static senders then reach those tables through the live instance. A sender
 * called before pre-launch finds enable still false and returns without a record. Action records
 * go out on this class's own event, while progress records are raised by the asset that defines
 * them. The name and support queries read the same tables but do not look at the switch.
 */
#include "Runtime/Engine/Events/EventGlobal.h"

#include <algorithm>

#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Pools/Stack/PoolStackLog.h"
#include "Runtime/Engine/Values/ColorUtils.h"
#include "Vantor/Core/Type.h"

namespace Quorvik::Engine {
namespace {

bool Blank(const std::string& text) { return StringExtension::ExtIsBlank(text); }

void Message(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(EventGlobal::Sender(), text);
}

void Warning(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning(EventGlobal::Sender(), text);
}

// Loads the indexed assets of T in index order; the first of an identity stays.
template <typename T>
void Collect(EventGlobal::Assets<T>& assets, const char* kind, PoolStackLog::StringLog& names,
             std::string (*line)(const T&)) {
    const AppDatabase* database = App::Database();
    // Without a database the tables stay empty, and each later lookup misses as if the identity
    // were unknown.
    if (database == nullptr) return;
    std::vector<ResourceRefer> refers;
    database->ResourceAssets<T>(refers);
    // The walk goes from the last entry to the first, which decides the winner among duplicates:
    // if the database lists one identity at positions 0 and 3, the asset at 3 is seen first and
    // kept.
    std::reverse(refers.begin(), refers.end());
    for (const ResourceRefer& refer : refers) {
        std::shared_ptr<T> asset;
        // An entry that does not load or has a blank identity is passed over without a log line;
        // the senders reject a blank identity anyway.
        if (!refer.TryAsset(asset) || Blank(asset->Identity())) continue;
        // emplace leaves an existing entry alone and reports that in second, so the insert is also
        // the duplicate test. Only a fresh entry goes on to order, which keeps map and order
        // holding the same assets.
        if (!assets.map.emplace(asset->Identity(), asset).second) {
            Warning(std::string("Check ") + kind + ", duplicate identities <" + asset->name() + "><" +
                    asset->Identity() + ">");
            continue;
        }
        assets.order.push_back(asset);
        names.Append(line(*asset));
    }
}

template <typename T>
bool NameOf(const EventGlobal::Assets<T>* assets, const std::string& identity, std::string& name) {
    // A null table stands for no live bus and is treated like an unknown identity, so name is
    // filled in either case.
    const T* asset = assets ? assets->Find(identity) : nullptr;
    name = asset ? asset->Name() : identity;
    return asset != nullptr;
}

template <typename T>
bool SupportOf(const EventGlobal::Assets<T>* assets, const std::string& identity, const std::string& system) {
    // An unknown identity supports nothing, whereas a known progress asset without a mask supports
    // every system.
    const T* asset = assets ? assets->Find(identity) : nullptr;
    return asset != nullptr && asset->IsSupport(system);
}

}  // namespace

const std::string& EventGlobal::Sender() {
    // Built on the first call, so it does not depend on the order in which statics of different
    // files are initialised.
    static const std::string sender = Dev::LogSender("Event", ColorUtils::Yellow);
    return sender;
}

void EventGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<EventGlobal>("EventGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<EventGlobal>("EventGlobal");
    EventActionAsset::RegisterTypes();
    EventUserAsset::RegisterTypes();
    EventProgressAsset::RegisterTypes();
}

// Null when there is no instance, so a static entry point has to test the result before it touches
// a table.
EventGlobal* EventGlobal::Live() {
    EventGlobal* global = nullptr;
    return TryInstance(global) ? global : nullptr;
}

// Covers an object destroyed without DestroyGlobal; after DestroyGlobal the handle is already an
// empty one.
EventGlobal::~EventGlobal() { Dev::OnDebugRemove(debugHandle); }

void EventGlobal::AwakeGlobal() {
    // The callback holds a bare this, so the registration must not outlive the object. That is why
    // the handle is kept.
    debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
    AppGlobal::AwakeGlobal();
}

void EventGlobal::PreLaunchGlobal() {
    // The switch is copied once here. The menu button changes debugValueEnable and not enable, so
    // a toggle takes effect at the next pre-launch.
    enable = debugValueEnable.Value();
    // One buffer gathers the lines of all three tables, so the log gets a single message.
    auto names = PoolStackLog::Stack();
    Collect<EventActionAsset>(action, "action", names.Unit(),
                              [](const EventActionAsset& a) { return a.Name() + ":" + a.name(); });
    Collect<EventUserAsset>(user, "user", names.Unit(), [](const EventUserAsset& a) { return a.Name() + ":" + a.name(); });
    Collect<EventProgressAsset>(progress, "progress", names.Unit(),
                                [](const EventProgressAsset& a) { return a.name() + ":" + a.name(); });
    Message(names->Message("Use events:"));
    AppGlobal::PreLaunchGlobal();
}

void EventGlobal::DestroyGlobal() {
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    AppGlobal::DestroyGlobal();
}

void EventGlobal::SendAction(const std::pair<std::string, int64_t>& identity,
                             const std::vector<EventActionAsset::Value>& values) {
    EventGlobal* bus = Live();
    if (bus == nullptr || !bus->enable || Blank(identity.first)) return;
    const EventActionAsset* asset = bus->action.Find(identity.first);
    if (asset == nullptr) {
        Warning("Error event asset <" + identity.first + ">");
        return;
    }
    Message("Prepare event asset <" + identity.first + ">");
    EventData data = asset->Data(identity.second, values);
    // Raised whatever the mask says: even a muted record goes out here, so the subscribers have to
    // test it. The record is needed again for the log line below.
    OnSend.Raise(data);
    Message("Raw event asset <" + data.ToString() + ">");
}

void EventGlobal::SendActionCustom(const std::string& identity, const std::string& name, int64_t time,
                                   std::shared_ptr<EventMask> mask, std::vector<EventProperty> properties) {
    EventGlobal* bus = Live();
    if (bus == nullptr || !bus->enable || Blank(identity)) return;
    Message("Prepare event custom <" + identity + ">");
    // No table is consulted, so the identity needs no asset, and only the identity is checked for
    // being blank.
    EventData data = EventData::NewAction(identity, name, time, std::move(mask), std::move(properties));
    OnSend.Raise(data);
    Message("Raw event custom <" + data.ToString() + ">");
}

void EventGlobal::SendUser(const std::vector<std::pair<std::string, EventProperty::Value>>& values) {
    EventGlobal* bus = Live();
    if (bus == nullptr || !bus->enable || values.empty()) return;
    // Each pair is handled on its own: with only "level" defined, the identities "level", "other"
    // and "" give one record, one warning and one silent skip.
    for (const auto& [identity, value] : values) {
        if (Blank(identity)) continue;
        const EventUserAsset* asset = bus->user.Find(identity);
        if (asset == nullptr) {
            Warning("Error user property <" + identity + ">");
            continue;
        }
        Message("Prepare user property <" + identity + ">");
        EventData data = asset->Send(value);
        Message("Raw user property <" + data.ToString() + ">");
    }
}

void EventGlobal::SendProgress(const std::tuple<std::string, EventData::ProgressType, int64_t>& identity,
                               const std::string& category, const std::string& number, const std::string& info) {
    EventGlobal* bus = Live();
    // The binding called name is the identity to look up. The bindings refer into the argument, so
    // taking them before the null test is harmless.
    const auto& [name, step, time] = identity;
    if (bus == nullptr || !bus->enable || Blank(name)) return;
    const EventProgressAsset* asset = bus->progress.Find(name);
    if (asset == nullptr) {
        Warning("Error event progress <" + name + ">");
        return;
    }
    Message("Prepare event asset <" + name + ">");
    // Send raises the record on EventProgressAsset::OnSend, so a subscriber to this class's OnSend
    // alone does not see it.
    EventData data = asset->Send(step, time, category, number, info);
    Message("Raw event asset <" + data.ToString() + ">");
}

bool EventGlobal::NameAction(const std::string& identity, std::string& name) {
    EventGlobal* bus = Live();
    return NameOf(bus ? &bus->action : nullptr, identity, name);
}
bool EventGlobal::NameUser(const std::string& identity, std::string& name) {
    EventGlobal* bus = Live();
    return NameOf(bus ? &bus->user : nullptr, identity, name);
}
bool EventGlobal::NameProgress(const std::string& identity, std::string& name) {
    EventGlobal* bus = Live();
    return NameOf(bus ? &bus->progress : nullptr, identity, name);
}
bool EventGlobal::SupportAction(const std::string& identity, const std::string& system) {
    EventGlobal* bus = Live();
    return SupportOf(bus ? &bus->action : nullptr, identity, system);
}
bool EventGlobal::SupportUser(const std::string& identity, const std::string& system) {
    EventGlobal* bus = Live();
    return SupportOf(bus ? &bus->user : nullptr, identity, system);
}
bool EventGlobal::SupportProgress(const std::string& identity, const std::string& system) {
    EventGlobal* bus = Live();
    return SupportOf(bus ? &bus->progress : nullptr, identity, system);
}

bool EventGlobal::SupportProgress(const std::string& identity) {
    EventGlobal* bus = Live();
    const EventProgressAsset* asset = bus ? bus->progress.Find(identity) : nullptr;
    // A missing mask counts as not muted. The lists are not read: with includes {A} this gives
    // true, though the two-argument form gives false for B.
    return asset != nullptr && !(asset->Mask() && asset->Mask()->mute);
}

void EventGlobal::OnDebug(IDevDebug& debug) {
    debug.Menu("Events", [this](IDevMenu& menu) {
        const bool value = debugValueEnable.Value();
        // Label and action share one captured value, so a press writes the opposite of what the
        // label shows.
        menu.Button(std::string("Setup<") + (value ? "True" : "False") + ">", [value] { debugValueEnable.Value(!value); });
        for (const auto& asset : action.order) {
            // The callback can run after this loop has ended, so it captures the shared pointer by
            // value and keeps the asset alive.
            menu.Window("Action:" + asset->Identity(), [asset](IDevWindow& window) {
                window.Label(asset->Name());
                for (const EventProperty& property : asset->Properties())
                    window.Label(property.PropertyName() + ":" + EnumUtils::Name(property.PropertyType()));
            });
        }
        for (const auto& asset : user.order) menu.Button("User:" + asset->Identity() + "\n" + asset->Name(), nullptr);
        for (const auto& asset : progress.order)
            menu.Button("Progress:" + asset->Identity() + "\n" + asset->name(), nullptr);
    });
}

}  // namespace Quorvik::Engine
