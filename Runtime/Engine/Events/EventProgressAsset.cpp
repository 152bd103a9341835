/*
 * Turns a progress definition asset into records and raises them. Data combines the asset's
 * identity, mask and property names with the caller's texts, and Send wraps Data and raises the
 * result on the static event shared by all progress assets. RegisterTypes binds the asset's fields
 * to their stored names.
 */
#include "Runtime/Engine/Events/EventProgressAsset.h"

#include "Runtime/Engine/Events/EventAssetJson.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetFieldTable.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

EventData EventProgressAsset::Data(EventData::ProgressType progress, int64_t time, const std::string& category,
                                   const std::string& number, const std::string& info) const {
    // A name left blank in the asset falls back to the record's own property identity.
    auto named = [](const std::string& name, const char* fallback) { return name.empty() ? std::string(fallback) : name; };
    // Only a name of length zero falls back; one made of spaces is passed on as it stands. The
    // record shares the asset's mask, so a later change to that mask object shows in records
    // already built.
    return EventData::NewProgress(progress, progressIdentity, time, progressMask,
                                  {named(propertyCategoryName, EventData::PropertyProgressCategory), category},
                                  {named(propertyNumberName, EventData::PropertyProgressNumber), number},
                                  {named(propertyInfoName, EventData::PropertyProgressInfo), info});
}

EventData EventProgressAsset::Send(EventData::ProgressType progress, int64_t time, const std::string& category,
                                   const std::string& number, const std::string& info) const {
    EventData data = Data(progress, time, category, number, info);
    OnSend.Raise(data);
    return data;
}

void EventProgressAsset::RegisterTypes() {
    Vantor::Type::Register<EventProgressAsset>(TypeName, FullTypeName);
    // A repeated call stops here, so the field table is registered once.
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetFieldTable<EventProgressAsset> table;
    table.Field("progressIdentity", &EventProgressAsset::progressIdentity)
        .Custom("progressMask",
                [](const EventAssetJson::Json& value, EventProgressAsset& target, std::string& error) {
                    // The mask is an object behind a shared pointer, so it has its own reader,
                    // while the plain strings are bound by member pointer.
                    return EventAssetJson::ReadMask(value, target.progressMask, error);
                })
        .Field("propertyCategoryName", &EventProgressAsset::propertyCategoryName)
        .Field("propertyNumberName", &EventProgressAsset::propertyNumberName)
        .Field("propertyInfoName", &EventProgressAsset::propertyInfoName);
    Vantor::AssetRegistry::Register<EventProgressAsset>(TypeName, std::move(table));
}

}  // namespace Quorvik::Engine
