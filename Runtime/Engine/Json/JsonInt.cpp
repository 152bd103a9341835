/*
 * Reads 32-bit integers through the shared numeric conversion.
 */
#include "Runtime/Engine/Json/JsonInt.h"

#include "Runtime/Engine/Json/JsonConvert.h"

namespace Quorvik::Engine {

bool JsonInt::Read(const JsonValue& raw, int32_t& value, std::string& error) { return JsonConvert::ToInt32(raw, value, error); }

int32_t JsonInt::Get(const JsonObject* object, std::string_view key) {
    const JsonValue* raw = object ? object->Find(key) : nullptr;
    int32_t value{};
    std::string error;
    // A null object or absent key converts as null; the error text is dropped, so a failure looks
    // like a stored 0.
    if (!Read(raw ? *raw : Null(), value, error)) return 0;
    return value;
}

}  // namespace Quorvik::Engine
