#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "Runtime/Engine/Json/JsonObject.h"

namespace Quorvik::Engine {

// The registries of value converters by exact type, filled with the sixteen converters on first
// use (and again, harmlessly, when the start-up pass runs their initialisers). Lookups take a
// shared lock, so records may be read and written on worker threads.
class JsonAbstract {
public:
    class Value {
    public:
        // Reads the value present under the key into *value; false with the reason on an error.
        using Getter = bool (*)(const JsonObject& object, std::string_view key, void* value, std::string& error);
        using Setter = void (*)(JsonObject& object, const std::string& key, const void* value);
        Getter getter = nullptr;
        Setter setter = nullptr;
    };
    class List {
    public:
        // The same for a std::vector of the element type.
        using Getter = bool (*)(const JsonObject& object, std::string_view key, void* list, std::string& error);
        using Setter = void (*)(JsonObject& object, const std::string& key, const void* list);
        Getter getter = nullptr;
        Setter setter = nullptr;
    };

    // Store a converter, replacing an earlier one of the same type.
    static bool RegisterValue(std::type_index type, Value::Getter getter, Value::Setter setter);
    static bool RegisterList(std::type_index elementType, List::Getter getter, List::Setter setter);

    // False when the type has no converter.
    static bool TryValue(std::type_index type, Value& coder);
    static bool TryList(std::type_index elementType, List& coder);
};

}  // namespace Quorvik::Engine
