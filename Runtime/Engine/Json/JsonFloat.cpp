/*
 * Reads floats through the shared numeric conversion.
 */
#include "Runtime/Engine/Json/JsonFloat.h"

#include "Runtime/Engine/Json/JsonConvert.h"

namespace Quorvik::Engine {

bool JsonFloat::Read(const JsonValue& raw, float& value, std::string& error) { return JsonConvert::ToSingle(raw, value, error); }

float JsonFloat::Get(const JsonObject* object, std::string_view key) {
    const JsonValue* raw = object ? object->Find(key) : nullptr;
    float value{};
    std::string error;
    // A null object or absent key converts as null; the error text is dropped, so a failure looks
    // like a stored zero.
    if (!Read(raw ? *raw : Null(), value, error)) return 0.0f;
    return value;
}

}  // namespace Quorvik::Engine
