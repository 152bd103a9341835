/*
 * Builds action, user and progress events and reads them back for the backends. The factory
 * methods fix the variant, name and property layout, while the lookups search the property list in
 * order. IsValid tells whether a given backend should receive the event, and EnumerateRaws gives
 * its properties as name and text pairs.
 */
#include "Runtime/Engine/Events/EventData.h"

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {
namespace {

bool Blank(const std::string& text) { return StringExtension::ExtIsBlank(text); }

}  // namespace

// Works on a copy, so this event keeps its own name and the rest carries over.
EventData EventData::New(std::string newName) const {
    EventData copy = *this;
    copy.name = std::move(newName);
    return copy;
}

EventData EventData::NewAction(std::string identity, std::string name, int64_t time, std::shared_ptr<EventMask> mask,
                               std::vector<EventProperty> properties) {
    return EventData(VariantType::Action, ProgressType::None, std::move(identity), std::move(name), time,
                     std::move(mask), std::move(properties));
}

EventData EventData::NewUser(std::shared_ptr<EventMask> mask, std::vector<EventProperty> properties) {
    // A user event has no identity or time of its own: NameUser serves as both identity and name,
    // and time is 0.
    return EventData(VariantType::User, ProgressType::None, NameUser, NameUser, 0, std::move(mask),
                     std::move(properties));
}

EventData EventData::NewProgress(ProgressType progress, std::string identity, int64_t time,
                                 std::shared_ptr<EventMask> mask, std::pair<std::string, std::string> category,
                                 std::pair<std::string, std::string> number, std::pair<std::string, std::string> info) {
    // Each pair holds the caller's text for the property first and its value second. All three
    // values are stored as strings, the number included.
    std::vector<EventProperty> properties;
    properties.emplace_back(std::move(category.first), EventProperty::Type::String, PropertyProgressCategory,
                            std::move(category.second));
    properties.emplace_back(std::move(number.first), EventProperty::Type::String, PropertyProgressNumber,
                            std::move(number.second));
    properties.emplace_back(std::move(info.first), EventProperty::Type::String, PropertyProgressInfo,
                            std::move(info.second));
    return EventData(VariantType::Progress, progress, std::move(identity), NameProgress, time, std::move(mask),
                     std::move(properties));
}

bool EventData::IsValid(const std::string& system) const {
    // A blank identity fails for every backend, whatever the mask says; without a mask every
    // backend is accepted.
    if (Blank(identity)) return false;
    return !mask || mask->Support(system);
}

std::vector<std::pair<std::string, std::string>> EventData::EnumerateRaws() const {
    std::vector<std::pair<std::string, std::string>> raws;
    for (const EventProperty& property : properties) {
        std::string raw;
        // Properties that yield no raw value are skipped, so the result can be shorter than
        // properties and positions need not match.
        if (property.TryRawValue(raw)) raws.emplace_back(property.PropertyName(), std::move(raw));
    }
    return raws;
}

// The first match wins if identities repeat. On a miss, field is reset to a default property, so
// no earlier content survives.
bool EventData::TryField(const std::string& propertyIdentity, EventProperty& field) const {
    for (const EventProperty& property : properties) {
        if (property.PropertyIdentity() == propertyIdentity) {
            field = property;
            return true;
        }
    }
    field = EventProperty();
    return false;
}

bool EventData::TryRawProgressNumber(std::string& raw) const {
    EventProperty field;
    // Needs both the field and a raw value for it; if either is missing, raw is emptied and not
    // left with old text.
    if (TryFieldProgressNumber(field) && field.TryRawValue(raw)) return true;
    raw.clear();
    return false;
}

// Gives one header line, then one line per property, such as <level:String:7>. Time and mask are
// not included.
std::string EventData::ToString() const {
    std::string text = "variant=" + EnumUtils::Name(variant) + ":identity=" + identity + ":name=" + name +
                       ":progress=" + EnumUtils::Name(progress) + "\n";
    for (const EventProperty& property : properties)
        text += "<" + property.PropertyName() + ":" + EnumUtils::Name(property.PropertyType()) + ":" +
                property.RawValue() + ">\n";
    return text;
}

}  // namespace Quorvik::Engine
