#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Engine/Events/EventData.h"
#include "Runtime/Engine/Events/EventMask.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// A progress event's definition: identity, backend filter and the backend names of its three
// text properties. Its name is the asset's own name.
class EventProgressAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "EventProgressAsset";
    static constexpr const char* FullTypeName = "Quorvik.Engine.EventProgressAsset";

    // Progress records.
    static inline Vantor::Event<EventData> OnSend;

    std::string progressIdentity;
    std::shared_ptr<EventMask> progressMask;
    std::string propertyCategoryName = EventData::PropertyProgressCategory;
    std::string propertyNumberName = EventData::PropertyProgressNumber;
    std::string propertyInfoName = EventData::PropertyProgressInfo;

    const std::string& Identity() const { return progressIdentity; }
    const std::shared_ptr<EventMask>& Mask() const { return progressMask; }
    const std::string& Name() const { return name(); }

    bool IsSupport(const std::string& system) const { return !progressMask || progressMask->Support(system); }
    EventData Data(EventData::ProgressType progress, int64_t time, const std::string& category,
                   const std::string& number, const std::string& info) const;
    // Builds the record, raises OnSend with it and returns it.
    EventData Send(EventData::ProgressType progress, int64_t time, const std::string& category,
                   const std::string& number, const std::string& info) const;

    static void RegisterTypes();
};

}  // namespace Quorvik::Engine
