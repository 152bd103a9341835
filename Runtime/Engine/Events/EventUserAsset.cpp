/*
 * Builds the record for one user property out of its asset definition and a value, and makes that
 * definition loadable by field name. Data only builds; Send builds through Data and then raises
 * the shared event.
 */
#include "Runtime/Engine/Events/EventUserAsset.h"

#include "Runtime/Engine/Events/EventAssetJson.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetFieldTable.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

EventData EventUserAsset::Data(EventProperty::Value value) const {
    return EventData::NewUser(propertyMask, {EventProperty(propertyName, propertyType, propertyIdentity, std::move(value))});
}

EventData EventUserAsset::Send(EventProperty::Value value) const {
    EventData data = Data(std::move(value));
    // OnSend is static, so one listener hears the records sent through every asset of this type.
    OnSend.Raise(data);
    return data;
}

void EventUserAsset::RegisterTypes() {
    Vantor::Type::Register<EventUserAsset>(TypeName, FullTypeName);
    // A repeated call runs the type registration above again but stops here, so an existing asset
    // entry is not replaced.
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetFieldTable<EventUserAsset> table;
    // The mask and the type go through EventAssetJson readers that report failure through their
    // result and the error text; the two strings are bound directly.
    table.Field("propertyIdentity", &EventUserAsset::propertyIdentity)
        .Custom("propertyMask",
                [](const EventAssetJson::Json& value, EventUserAsset& target, std::string& error) {
                    return EventAssetJson::ReadMask(value, target.propertyMask, error);
                })
        .Field("propertyName", &EventUserAsset::propertyName)
        .Custom("propertyType", [](const EventAssetJson::Json& value, EventUserAsset& target, std::string& error) {
            return EventAssetJson::ReadType(value, target.propertyType, error);
        });
    Vantor::AssetRegistry::Register<EventUserAsset>(TypeName, std::move(table));
}

}  // namespace Quorvik::Engine
