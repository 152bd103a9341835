/*
 * Turns an action's positional values into event data and registers the asset type with its JSON
 * field readers. The loaded eventProperties supply names and types, and Data pairs them by
 * position with the values given at run time. Mask and type parsing is left to EventAssetJson.
 */
#include "Runtime/Engine/Events/EventActionAsset.h"

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Events/EventAssetJson.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetFieldTable.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

// Lists are flattened first: with three declared properties, the values 5 and {"a", "b"} fill
// positions 0, 1 and 2. A mismatch in number still yields an event and is only logged, in debug.
EventData EventActionAsset::Data(int64_t time, const std::vector<Value>& values) const {
    const bool debug = App::Platform().IsDebug();
    auto* log = Dev::Log();
    auto properties = PoolStackList<EventProperty>::Stack();
    std::size_t index = 0;
    for (const Value& value : values) {
        for (const EventProperty::Value& item : value.items) {
            if (index < eventProperties.size()) {
                const EventProperty& declared = eventProperties[index];
                // The declared type is used as it stands; the item is not compared with it here.
                properties->emplace_back(declared.PropertyName(), declared.PropertyType(), declared.PropertyName(), item);
            } else if (debug && log) {
                log->Warning(TypeName, "<" + eventIdentity + ">:<" + eventName + "> check property <" +
                                           std::to_string(index) + ">");
            }
            // Counts dropped values too, so each warning names the position of its own extra
            // value.
            ++index;
        }
    }
    // Catches too few values only, since extras were never added to the list.
    if (debug && log && properties->size() != eventProperties.size())
        log->Warning(TypeName, "<" + eventIdentity + ">:<" + eventName + "> check properties <" +
                                   std::to_string(eventProperties.size()) + ">");
    return EventData::NewAction(eventIdentity, eventName, time, eventMask,
                                std::vector<EventProperty>(properties->begin(), properties->end()));
}

void EventActionAsset::RegisterTypes() {
    Vantor::Type::Register<EventActionAsset>(TypeName, FullTypeName);
    // The type is registered on each call, but the field table is built only once.
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetFieldTable<EventActionAsset> table;
    table.Field("eventIdentity", &EventActionAsset::eventIdentity)
        .Custom("eventMask",
                [](const EventAssetJson::Json& value, EventActionAsset& target, std::string& error) {
                    return EventAssetJson::ReadMask(value, target.eventMask, error);
                })
        .Field("eventName", &EventActionAsset::eventName)
        .Custom("eventProperties", [](const EventAssetJson::Json& value, EventActionAsset& target, std::string& error) {
            if (!value.is_array()) {
                error = "not a list";
                return false;
            }
            for (const auto& item : value) {
                if (!item.is_object()) {
                    error = "a property is an object";
                    return false;
                }
                std::string name = item.value("propertyName", std::string());
                // A property without propertyType stays Boolean; one that is present but
                // unreadable fails the load.
                EventProperty::Type type = EventProperty::Type::Boolean;
                if (auto found = item.find("propertyType"); found != item.end() && !EventAssetJson::ReadType(*found, type, error))
                    return false;
                target.eventProperties.emplace_back(name, type, name);
            }
            return true;
        });
    Vantor::AssetRegistry::Register<EventActionAsset>(TypeName, std::move(table));
}

}  // namespace Quorvik::Engine
