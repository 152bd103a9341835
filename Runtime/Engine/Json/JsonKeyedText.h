#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/Json/JsonObject.h"
#include "Runtime/Engine/Json/JsonValue.h"

namespace Quorvik::Engine {

// The stored form shared by schedules and vectors: a JSON string holding the text of a small
// object. Reading takes a string or null; an empty or unreadable text is an error, a null text
// or a text whose root is not an object gives no object (null) and reads as zeros.
class JsonKeyedText {
public:
    static bool ReadObject(const JsonValue& raw, std::shared_ptr<JsonObject>& object, std::string& error);
    static JsonValue WriteObject(const JsonObject& object);
};

}  // namespace Quorvik::Engine
