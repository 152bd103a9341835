#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/Events/EventData.h"
#include "Runtime/Engine/Events/EventMask.h"
#include "Runtime/Engine/Events/EventProperty.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// A user property's definition: identity, backend filter, backend name and declared type.
class EventUserAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "EventUserAsset";
    static constexpr const char* FullTypeName = "Quorvik.Engine.EventUserAsset";

    // User-property records.
    static inline Vantor::Event<EventData> OnSend;

    std::string propertyIdentity;
    std::shared_ptr<EventMask> propertyMask;
    std::string propertyName;
    EventProperty::Type propertyType = EventProperty::Type::Int;

    const std::string& Identity() const { return propertyIdentity; }
    const std::shared_ptr<EventMask>& Mask() const { return propertyMask; }
    const std::string& Name() const { return propertyName; }

    bool IsSupport(const std::string& system) const { return !propertyMask || propertyMask->Support(system); }
    EventData Data(EventProperty::Value value) const;
    // Builds the record, raises OnSend with it and returns it.
    EventData Send(EventProperty::Value value) const;

    static void RegisterTypes();
};

}  // namespace Quorvik::Engine
