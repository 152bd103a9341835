#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Runtime/Engine/Events/EventActionAsset.h"
#include "Runtime/Engine/Events/EventData.h"
#include "Runtime/Engine/Events/EventProgressAsset.h"
#include "Runtime/Engine/Events/EventUserAsset.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class IDevDebug;

// The analytics event bus: producers name an event by identity, the bus builds the record from
// the event's definition asset and raises it; backends subscribe to the three static events and
// filter by mask. Without the service, or with its switch off at pre-launch, nothing is raised.
class EventGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.EventGlobal";

    // Action records, asset-based and custom.
    static inline Vantor::Event<EventData> OnSend;
    static const std::string& Sender();
    static inline DevValue debugValueEnable{"global.events.debug", true};

    // Keeps insertion order beside the lookup map, for the menu.
    template <typename T>
    struct Assets {
        std::unordered_map<std::string, std::shared_ptr<T>> map;
        std::vector<std::shared_ptr<T>> order;
        const T* Find(const std::string& identity) const {
            auto found = map.find(identity);
            return found == map.end() ? nullptr : found->second.get();
        }
    };
    Assets<EventActionAsset> action;
    Assets<EventUserAsset> user;
    Assets<EventProgressAsset> progress;
    bool enable = false;

    static void RegisterTypes();

    static void SendAction(const std::pair<std::string, int64_t>& identity,
                           const std::vector<EventActionAsset::Value>& values = {});
    static void SendActionCustom(const std::string& identity, const std::string& name, int64_t time,
                                 std::shared_ptr<EventMask> mask, std::vector<EventProperty> properties);
    static void SendActionCustom(const std::string& name, int64_t time, std::shared_ptr<EventMask> mask,
                                 std::vector<EventProperty> properties) {
        SendActionCustom(name, name, time, std::move(mask), std::move(properties));
    }
    static void SendActionCustom(const std::string& name, int64_t time, std::vector<EventProperty> properties) {
        SendActionCustom(name, name, time, nullptr, std::move(properties));
    }
    static void SendUser(const std::vector<std::pair<std::string, EventProperty::Value>>& values);
    static void SendProgress(const std::tuple<std::string, EventData::ProgressType, int64_t>& identity,
                             const std::string& category, const std::string& number, const std::string& info);

    // The asset's name; false and the identity itself when unknown.
    static bool NameAction(const std::string& identity, std::string& name);
    static bool NameUser(const std::string& identity, std::string& name);
    static bool NameProgress(const std::string& identity, std::string& name);
    static bool SupportAction(const std::string& identity, const std::string& system);
    static bool SupportUser(const std::string& identity, const std::string& system);
    static bool SupportProgress(const std::string& identity, const std::string& system);
    // Any backend: the asset exists and its mask is not muted.
    static bool SupportProgress(const std::string& identity);

    ~EventGlobal() override;

    void AwakeGlobal() override;
    void PreLaunchGlobal() override;
    void DestroyGlobal() override;

private:
    static EventGlobal* Live();
    void OnDebug(IDevDebug& debug);

    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine
