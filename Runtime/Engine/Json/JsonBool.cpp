/*
 * Reads booleans through JsonConvert::ToBoolean; an absent key or a null object takes the same
 * path by way of Null(), so one conversion decides every result.
 */
#include "Runtime/Engine/Json/JsonBool.h"

#include "Runtime/Engine/Json/JsonConvert.h"

namespace Quorvik::Engine {

bool JsonBool::Read(const JsonValue& raw, bool& value, std::string& error) { return JsonConvert::ToBoolean(raw, value, error); }

bool JsonBool::Get(const JsonObject* object, std::string_view key) {
    const JsonValue* raw = object ? object->Find(key) : nullptr;
    bool value{};
    std::string error;
    if (!Read(raw ? *raw : Null(), value, error)) return false;
    return value;
}

}  // namespace Quorvik::Engine
