/*
 * Converters between JSON values and two value types of the builder document, each a static Read
 * and Write pair. Read reports failure by returning false, and assigns its output only once the
 * whole value has converted.
 */
#pragma once

#include <optional>
#include <string>

#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonConverter.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Json/JsonObject.h"
#include "Vantor/Math/Vector2Int.h"

namespace Quorvik::Engine {

// Cells of the builder document's plain form: an object {"x", "y"}; absent keys read as 0.
class JsonCell : public JsonConverter<JsonCell, Vantor::Vector2Int> {
public:
    static bool Read(const JsonValue& raw, Vantor::Vector2Int& value, std::string& error) {
        const JsonObject* object = raw.AsObject() ? raw.AsObject().get() : nullptr;
        if (object == nullptr) {
            error = "Can't convert to cell, not an object";
            return false;
        }
        // Built aside so that a bad "y" can't leave the caller with a new x and an old y. An
        // object with only "x" set to 3 reads as (3, 0).
        Vantor::Vector2Int cell{};
        if (const JsonValue* x = object->Find("x"); x && !JsonConvert::ToInt32(*x, cell.x, error)) return false;
        if (const JsonValue* y = object->Find("y"); y && !JsonConvert::ToInt32(*y, cell.y, error)) return false;
        value = cell;
        return true;
    }
    // Both keys are written even when they are 0, although Read would accept their absence.
    static JsonValue Write(const Vantor::Vector2Int& value) {
        auto object = std::make_shared<JsonObject>();
        object->Set("x", JsonValue(static_cast<int64_t>(value.x)));
        object->Set("y", JsonValue(static_cast<int64_t>(value.y)));
        return JsonValue(object);
    }
};

// An optional enumeration: null when absent, otherwise as JsonEnum.
template <NamedEnum T>
class JsonOptionalEnum : public JsonConverter<JsonOptionalEnum<T>, std::optional<T>> {
public:
    static bool Read(const JsonValue& raw, std::optional<T>& value, std::string& error) {
        // Only null clears the value; anything else has to pass JsonEnum, so a value it rejects is
        // an error and does not read as absent.
        if (raw.IsNull()) {
            value.reset();
            return true;
        }
        T member{};
        if (!JsonEnum<T>::Read(raw, member, error)) return false;
        value = member;
        return true;
    }
    static JsonValue Write(const std::optional<T>& value) {
        return value ? JsonEnum<T>::Write(*value) : JsonValue(nullptr);
    }
};

}  // namespace Quorvik::Engine
