/*
 * Moves single members between JSON objects and the fields of records, checking types strictly on
 * the way in. A record's from_json calls Read for its members, which skips absent or null ones and
 * passes the rest to ReadValue; a mismatch throws, and JSON::FromJson turns that into false with a
 * reason. Write does the reverse, and the null it stores for an empty optional is what Read later
 * skips.
 */
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Pelvane/Core/JSON.h"

namespace Pelvane {

// The opt-in JSON contract of the SDK's records: only the listed members are read or written;
// a member missing from the text, or null, keeps its empty value; a member of the wrong type
// makes the record unreadable; a member without a value is written as null.
class JsonContract {
public:
    using Json = JSON::Json;

    static void RequireObject(const Json& json) {
        if (!json.is_object()) throw std::invalid_argument(std::string("expected an object, got ") + json.type_name());
    }
    template <class T>
    static void Read(const Json& json, const char* name, T& field) {
        auto it = json.find(name);
        if (it == json.end() || it->is_null()) return;
        ReadValue(*it, name, field);
    }
    template <class T>
    static void Read(const Json& json, const char* name, std::optional<T>& field) {
        // Reads into a temporary first, so the optional keeps its former state when the member is
        // absent, null or throws.
        auto it = json.find(name);
        if (it == json.end() || it->is_null()) return;
        T value{};
        ReadValue(*it, name, value);
        field = std::move(value);
    }
    template <class T>
    static void ReadValue(const Json& value, const char* name, T& field) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) throw std::invalid_argument(std::string("member ") + name + " is not a text");
        } else if constexpr (std::is_same_v<T, bool>) {
            // Must be tested before the integral branch, because bool counts as an integral type
            // too.
            if (!value.is_boolean()) throw std::invalid_argument(std::string("member ") + name + " is not a boolean");
        } else if constexpr (std::is_integral_v<T>) {
            if (!value.is_number_integer()) throw std::invalid_argument(std::string("member ") + name + " is not whole");
            // Unsigned and signed numbers are compared in their own 64-bit type, so large values
            // do not wrap before the test. For an int32_t field, 3000000000 is compared with
            // 2147483647 and refused.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                                  : value.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                        value.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<T>::max());
            if (!fits) throw std::invalid_argument(std::string("member ") + name + " is out of range");
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) throw std::invalid_argument(std::string("member ") + name + " is not a number");
        }
        // Types outside the branches above, such as vectors or nested records, rely on their own
        // conversion to throw on a mismatch.
        field = value.get<T>();
    }
    template <class T>
    static void Write(Json& json, const char* name, const std::optional<T>& field) {
        json[name] = field ? Json(*field) : Json();
    }
    template <class T>
    static void Write(Json& json, const char* name, const T& field) {
        json[name] = field;
    }
};

}  // namespace Pelvane
