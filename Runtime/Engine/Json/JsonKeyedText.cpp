/*
 * Converts between a small object and a JSON string holding its text.
 */
#include "Runtime/Engine/Json/JsonKeyedText.h"

#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonUtils.h"

namespace Quorvik::Engine {

bool JsonKeyedText::ReadObject(const JsonValue& raw, std::shared_ptr<JsonObject>& object, std::string& error) {
    // Cleared first, so a null or a value that is not text does not leave the caller's earlier
    // object in place.
    object = nullptr;
    std::string text;
    bool isNull = false;
    if (!JsonConvert::ToNullableText(raw, text, isNull, error)) return false;
    // Success without an object: callers must check the pointer too.
    if (isNull) return true;
    if (!JsonUtils::ObjectDecode(text, object)) {
        error = "Can't read the stored text <" + text + "> as JSON";
        return false;
    }
    return true;
}

JsonValue JsonKeyedText::WriteObject(const JsonObject& object) { return JsonValue(JsonUtils::ObjectEncode(object)); }

}  // namespace Quorvik::Engine
