/*
 * Stores a property's value, checks it against the declared type and renders it as text. The
 * switches here work on the variant's index, so they depend on the order of the alternatives in
 * Value: adding or moving one means changing each of them.
 */
#include "Runtime/Engine/Events/EventProperty.h"

#include <charconv>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {
namespace {

constexpr const char* Sender = "EventProperty";

template <typename T>
std::string Number(T number) {
    // to_chars writes the shortest text that reads back as the same number, without locale or
    // closing zero, so 0.5 gives "0.5" and the string ends at result.ptr. 64 bytes hold the
    // longest such double or 64-bit integer.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string EventProperty::ValueTypeName(const Value& value) {
    switch (value.index()) {
        case 1: return "Boolean";
        case 2: return "Int32";
        case 3: return "Int64";
        case 4: return "Single";
        case 5: return "Double";
        case 6: return "String";
        default: return "null";
    }
}

void EventProperty::SetValue(Value update) {
    std::optional<Type> given;
    switch (update.index()) {
        case 1: given = Type::Boolean; break;
        // Both integer widths count as Int and both floating types as Float: an int64_t 5 passes
        // silently under Int, but under Float it is logged and still stored.
        case 2:
        case 3: given = Type::Int; break;
        case 4:
        case 5: given = Type::Float; break;
        case 6: given = Type::String; break;
        default: break;
    }
    if (!given) {
        Unsupported(ValueTypeName(update));
    } else if (*given != propertyType) {
        if (auto* log = Dev::Log())
            log->Warning(Sender, "Try set value type " + EnumUtils::Name(*given) + " in event type " +
                                     EnumUtils::Name(propertyType) + " name <" + propertyName + ">");
    }
    value = std::move(update);
}

void EventProperty::Unsupported(const std::string& type) {
    if (auto* log = Dev::Log()) log->Warning(Sender, "Property doesn't support type <" + type + ">");
    value = std::monostate{};
}

bool EventProperty::TryRawValue(std::string& raw) const {
    // Cleared first so that a property without a value leaves no old text behind, which RawValue
    // relies on when it ignores the result.
    raw.clear();
    switch (value.index()) {
        case 1: raw = std::get<bool>(value) ? "True" : "False"; return true;
        case 2: raw = Number(std::get<int32_t>(value)); return true;
        case 3: raw = Number(std::get<int64_t>(value)); return true;
        case 4: raw = Number(std::get<float>(value)); return true;
        case 5: raw = Number(std::get<double>(value)); return true;
        case 6: raw = std::get<std::string>(value); return true;
        default: return false;
    }
}

std::string EventProperty::RawValue() const {
    std::string raw;
    TryRawValue(raw);
    return raw;
}

}  // namespace Quorvik::Engine
