#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonKeyedText.h"

namespace Quorvik::Engine {

// The stored form every vector converter shares: a keyed text with one number per component,
// read and written in the order of the keys; an absent key reads as 0.
template <typename Vector, typename Component, std::size_t Count>
class JsonVectorCoder {
public:
    struct Key {
        const char* name;
        Component Vector::*member;
    };
    using Keys = std::array<Key, Count>;

    static bool Read(const Keys& keys, const JsonValue& raw, Vector& value, std::string& error) {
        std::shared_ptr<JsonObject> object;
        if (!JsonKeyedText::ReadObject(raw, object, error)) return false;
        Vector read;
        for (const Key& key : keys) {
            Component& component = read.*key.member;
            component = 0;
            const JsonValue* found = object ? object->Find(key.name) : nullptr;
            if (found && !ReadComponent(*found, component, error)) return false;
        }
        value = read;
        return true;
    }

    static JsonValue Write(const Keys& keys, const Vector& value) { return JsonValue(ToObject(keys, value)); }

    static std::string ToObject(const Keys& keys, const Vector& value) {
        JsonObject object;
        for (const Key& key : keys) object.Set(key.name, value.*key.member);
        return *JsonKeyedText::WriteObject(object).AsString();
    }

    // Zero components when the text does not read.
    static Vector ToValue(const Keys& keys, std::string_view text) {
        Vector value;
        std::string error;
        if (!Read(keys, JsonValue(text), value, error)) return Vector();
        return value;
    }

private:
    static bool ReadComponent(const JsonValue& raw, float& component, std::string& error) {
        return JsonConvert::ToSingle(raw, component, error);
    }
    static bool ReadComponent(const JsonValue& raw, int32_t& component, std::string& error) {
        return JsonConvert::ToInt32(raw, component, error);
    }
};

}  // namespace Quorvik::Engine
