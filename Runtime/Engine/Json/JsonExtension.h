#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Json/JsonValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

template <typename T>
class JsonClass;

// Reading and writing keys of a decoded JSON object, and whole list conversions.
class JsonExtension {
public:
    static bool JsonTryGetValue(const JsonObject* json, std::string_view key, JsonValue& value);
    // True with the object when the key holds one; otherwise a new empty object (with a warning
    // when the key holds anything else, null included).
    static bool JsonTryGetObject(const JsonObject* json, std::string_view key, std::shared_ptr<JsonObject>& object);
    static bool JsonTryGetList(const JsonObject* json, std::string_view key, std::shared_ptr<JsonArray>& list);
    static bool JsonTrySetObject(JsonObject* json, std::string key, std::shared_ptr<JsonObject> object);
    // Stores the list, a new empty list in place of null.
    static bool JsonTrySetList(JsonObject* json, std::string key, std::shared_ptr<JsonArray> list);
    static bool ExtIsNullOrInvalid(const JsonClass<void>* record);
    // The member's text read as a time span ("d:hh:mm:ss.fff"); zero when it is absent or does not match.
    static TimeSpan JsonGetTimeSpan(const JsonObject* json, std::string_view key);

    // The stored value taken strictly as T: bool, int64_t, double, std::string (null gives the
    // empty text), a shared object or list (null gives null) or JsonValue. A stored value of
    // another type is a type error: false with `error` set. An absent key: false, no error.
    template <typename T>
    static bool JsonTryGetValue(const JsonObject* json, std::string_view key, T& result, std::string* error = nullptr) {
        result = T();
        JsonValue raw;
        if (!JsonTryGetValue(json, key, raw)) return false;
        auto mismatch = [&] {
            if (error) *error = "Specified cast is not valid: " + std::string(raw.TypeName());
            return false;
        };
        if constexpr (std::is_same_v<T, JsonValue>) {
            result = raw;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!raw.IsBoolean()) return mismatch();
            result = raw.Boolean();
        } else if constexpr (std::is_same_v<T, int64_t>) {
            if (!raw.AsInteger()) return mismatch();
            result = *raw.AsInteger();
        } else if constexpr (std::is_same_v<T, double>) {
            if (!raw.AsDouble()) return mismatch();
            result = *raw.AsDouble();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!raw.IsNull() && !raw.IsString()) return mismatch();
            if (raw.IsString()) result = *raw.AsString();
        } else if constexpr (std::is_same_v<T, std::shared_ptr<JsonObject>>) {
            if (!raw.IsNull() && !raw.IsObject()) return mismatch();
            result = raw.AsObject();
        } else if constexpr (std::is_same_v<T, std::shared_ptr<JsonArray>>) {
            if (!raw.IsNull() && !raw.IsArray()) return mismatch();
            result = raw.AsArray();
        } else {
            static_assert(sizeof(T) == 0, "no typed read for this type");
        }
        return true;
    }

    template <typename T>
    static bool JsonTrySetValue(JsonObject* json, std::string key, T value) {
        if (!json) return false;
        json->Set(std::move(key), JsonValue(std::move(value)));
        return true;
    }

    // converter(element, out, error) for every element in order; its error stops the walk.
    template <typename T, typename Converter>
    static bool JsonUnboxing(const JsonArray* list, Converter converter, std::vector<T>& result, std::string& error) {
        result.clear();
        if (!list) return true;
        for (size_t i = 0; i < list->size(); ++i) {
            T value{};
            if (!converter((*list)[i], value, error)) return false;
            result.push_back(std::move(value));
        }
        return true;
    }

    template <typename T, typename Converter>
    static std::shared_ptr<JsonArray> JsonBoxing(const std::vector<T>* list, Converter converter) {
        auto result = JsonArray::New();
        if (!list) return result;
        result->reserve(list->size());
        for (size_t i = 0; i < list->size(); ++i) result->push_back(converter((*list)[i]));
        return result;
    }
};

}  // namespace Quorvik::Engine
