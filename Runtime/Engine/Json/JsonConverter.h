#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Runtime/Engine/Json/JsonAbstract.h"
#include "Runtime/Engine/Json/JsonExtension.h"

namespace Quorvik::Engine {

// The common half of a value converter: Derived gives the read rule of one raw value
// (`Read(raw, value, error)`) and the stored form of one value (`Write(value)`); this gives the
// keyed, list and registration members.
template <typename Derived, typename T>
class JsonConverter {
public:
    using Type = T;

    static inline std::atomic<bool> HasValue{false};
    static inline std::atomic<bool> HasList{false};

    // The value present under the key.
    static bool GetValue(const JsonObject& object, std::string_view key, T& value, std::string& error) {
        const JsonValue* raw = object.Find(key);
        return Derived::Read(raw ? *raw : Null(), value, error);
    }
    static void SetValue(JsonObject& object, std::string key, const T& value) {
        object.Set(std::move(key), Derived::Write(value));
    }
    // A value that is not a list gives a warning and an empty list; an element that does not
    // convert is an error of the whole list.
    static bool GetList(const JsonObject& object, std::string_view key, std::vector<T>& list, std::string& error) {
        std::shared_ptr<JsonArray> raw;
        JsonExtension::JsonTryGetList(&object, key, raw);
        return JsonExtension::JsonUnboxing<T>(raw.get(), &Derived::Read, list, error);
    }
    static void SetList(JsonObject& object, std::string key, const std::vector<T>& list) {
        JsonExtension::JsonTrySetList(&object, std::move(key), JsonExtension::JsonBoxing(&list, &Derived::Write));
    }

    // Registers the value and the list converter; repeated calls are harmless.
    static bool Initialize() {
        JsonAbstract::RegisterValue(typeid(T), &ValueGetter, &ValueSetter);
        HasValue = true;
        JsonAbstract::RegisterList(typeid(T), &ListGetter, &ListSetter);
        HasList = true;
        return true;
    }

    static bool ValueGetter(const JsonObject& object, std::string_view key, void* value, std::string& error) {
        return GetValue(object, key, *static_cast<T*>(value), error);
    }
    static void ValueSetter(JsonObject& object, const std::string& key, const void* value) {
        SetValue(object, key, *static_cast<const T*>(value));
    }
    static bool ListGetter(const JsonObject& object, std::string_view key, void* list, std::string& error) {
        return GetList(object, key, *static_cast<std::vector<T>*>(list), error);
    }
    static void ListSetter(JsonObject& object, const std::string& key, const void* list) {
        SetList(object, key, *static_cast<const std::vector<T>*>(list));
    }

protected:
    static const JsonValue& Null() {
        static const JsonValue null;
        return null;
    }
};

}  // namespace Quorvik::Engine
