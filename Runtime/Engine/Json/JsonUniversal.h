#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Runtime/Engine/Json/JsonClass.h"

namespace Quorvik::Engine {

template <typename T = void>
class JsonUniversal;

// A record that keeps a whole JSON object as it came.
template <>
class JsonUniversal<void> : public JsonClass<void> {
public:
    // Valid and empty.
    JsonUniversal() : JsonClass<void>(true) {}
    // Empty with that validity (for derived records).
    explicit JsonUniversal(bool isValid) : JsonClass<void>(isValid) {}
    // Valid, every pair copied in.
    explicit JsonUniversal(const JsonObject& json) : JsonClass<void>(true), dictionary(json) {}
    // Valid, then TryJson of the value.
    explicit JsonUniversal(const JsonValue& value) : JsonClass<void>(true) { TryJson(value); }

    bool DecodeJson(const JsonObject* object) override;
    void EncodeJson(JsonObject& object) const override;
    void EncodeText(JsonTextWriter& out) const override;

    bool SetObject(std::string key, std::shared_ptr<JsonObject> object);
    bool TryObject(std::string_view key, std::shared_ptr<JsonObject>& object) const;
    // The nested object under the key, or the default stored under the key and returned.
    std::shared_ptr<JsonObject> GetObject(const std::string& key, std::shared_ptr<JsonObject> defaultValue);
    JsonObject& Dictionary() { return dictionary; }
    const JsonObject& Dictionary() const { return dictionary; }

protected:
    JsonObject dictionary;
};

template <typename T>
class JsonUniversal : public JsonUniversal<void> {
public:
    using JsonUniversal<void>::JsonUniversal;
};

}  // namespace Quorvik::Engine
