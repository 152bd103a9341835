#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Events/EventData.h"
#include "Runtime/Engine/Events/EventMask.h"
#include "Runtime/Engine/Events/EventProperty.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// An action event's definition: its identity, backend filter, backend name and declared
// properties (only their name and type count).
class EventActionAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "EventActionAsset";
    static constexpr const char* FullTypeName = "Quorvik.Engine.EventActionAsset";

    // One positional value of an action: a value, or a list spread over the next properties.
    struct Value {
        std::vector<EventProperty::Value> items;
        Value(EventProperty::Value value) : items{std::move(value)} {}
        Value(bool value) : items{value} {}
        Value(int32_t value) : items{value} {}
        Value(int64_t value) : items{value} {}
        Value(float value) : items{value} {}
        Value(double value) : items{value} {}
        Value(std::string value) : items{std::move(value)} {}
        Value(const char* value) : items{std::string(value)} {}
        Value(std::vector<EventProperty::Value> list) : items(std::move(list)) {}
    };

    std::string eventIdentity;
    std::shared_ptr<EventMask> eventMask;
    std::string eventName;
    std::vector<EventProperty> eventProperties;

    const std::string& Identity() const { return eventIdentity; }
    const std::shared_ptr<EventMask>& Mask() const { return eventMask; }
    const std::string& Name() const { return eventName; }
    const std::vector<EventProperty>& Properties() const { return eventProperties; }

    bool IsSupport(const std::string& system) const { return !eventMask || eventMask->Support(system); }
    // Maps the values onto the declared properties in order; extra values are dropped.
    EventData Data(int64_t time, const std::vector<Value>& values) const;

    static void RegisterTypes();
};

}  // namespace Quorvik::Engine
