#pragma once

#include <cstdint>
#include <optional>
#include <typeinfo>
#include <string>
#include <utility>
#include <variant>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

// One typed property of an analytics record. The value keeps the type it was given (a 64-bit
// integer stays one under the declared type Int); a value that does not fit the declared type is
// logged and stored all the same.
class EventProperty {
public:
    enum class Type : int32_t { Boolean = 0, Int = 1, Float = 2, String = 3 };
    // None, or what a property may hold.
    using Value = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

    EventProperty() = default;
    EventProperty(std::string name, Type type, std::string identity)
        : propertyName(std::move(name)), propertyType(type), propertyIdentity(std::move(identity)) {}
    EventProperty(std::string name, Type type, std::string identity, Value value)
        : EventProperty(std::move(name), type, std::move(identity)) {
        SetValue(std::move(value));
    }
    // Conversions from a (name, value) pair: the name is also the identity.
    EventProperty(const std::pair<std::string, int32_t>& pair) : EventProperty(pair.first, Type::Int, pair.first, pair.second) {}
    EventProperty(const std::pair<std::string, float>& pair) : EventProperty(pair.first, Type::Float, pair.first, pair.second) {}
    EventProperty(const std::pair<std::string, std::string>& pair)
        : EventProperty(pair.first, Type::String, pair.first, pair.second) {}

    const std::string& PropertyName() const { return propertyName; }
    Type PropertyType() const { return propertyType; }
    const std::string& PropertyIdentity() const { return propertyIdentity; }
    const Value& PropertyValue() const { return value; }

    // Checks the value against the declared type (a warning when it differs, another for none).
    void SetValue(Value update);
    // A value of a type a property cannot hold: logged, and the property holds none.
    template <typename T>
        requires(!std::is_constructible_v<Value, T>)
    void SetValue(const T&) {
        Unsupported(typeid(T).name());
    }

    // Exactly of that type; no conversion.
    bool GetValueBool(bool& result) const { return Get(result); }
    bool GetValueInt(int32_t& result) const { return Get(result); }
    bool GetValueLong(int64_t& result) const { return Get(result); }
    bool GetValueFloat(float& result) const { return Get(result); }
    bool GetValueDouble(double& result) const { return Get(result); }
    bool GetValueString(std::string& result) const { return Get(result); }

    // "True"/"False", numbers in the invariant form, text unchanged; false and "" for none.
    bool TryRawValue(std::string& raw) const;
    std::string RawValue() const;

    // The name of the type a value holds ("Boolean", "Int32", "Int64", "Single", "Double", "String").
    static std::string ValueTypeName(const Value& value);

    friend bool operator==(const EventProperty&, const EventProperty&) = default;

private:
    template <typename T>
    bool Get(T& result) const {
        if (const T* held = std::get_if<T>(&value)) {
            result = *held;
            return true;
        }
        result = T{};
        return false;
    }
    void Unsupported(const std::string& type);

    std::string propertyName;
    Type propertyType = Type::Boolean;
    std::string propertyIdentity;
    Value value;
};

template <>
struct EnumNames<EventProperty::Type> {
    using T = EventProperty::Type;
    static constexpr bool Flags = false;
    static constexpr EnumMember<T> Members[] = {
        {T::Boolean, "Boolean"}, {T::Int, "Int"}, {T::Float, "Float"}, {T::String, "String"}};
};

}  // namespace Quorvik::Engine
