/*
 * Reads and writes members of a JsonObject, accepting a null object. For the readers a null object
 * is the same as an absent key, and the output is set even when they return false. The setters
 * return false on a null object and store nothing.
 */
#include "Runtime/Engine/Json/JsonExtension.h"

#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

bool JsonExtension::JsonTryGetValue(const JsonObject* json, std::string_view key, JsonValue& value) {
    const JsonValue* found = json ? json->Find(key) : nullptr;
    // A key that holds null still returns true; false means that the key or the object is absent.
    value = found ? *found : JsonValue();
    return found != nullptr;
}

bool JsonExtension::JsonTryGetObject(const JsonObject* json, std::string_view key, std::shared_ptr<JsonObject>& object) {
    const JsonValue* found = json ? json->Find(key) : nullptr;
    if (found && found->IsObject()) {
        object = found->AsObject();
        return true;
    }
    if (found && ValueLog::HasSink())
        ValueLog::Warning("JsonClass", "Cannot convert " + std::string(found->TypeName()) + " to Dictionary<string, object>");
    // The new object is not stored under the key, so what the caller adds to it does not reach
    // json.
    object = JsonObject::New();
    return false;
}

bool JsonExtension::JsonTryGetList(const JsonObject* json, std::string_view key, std::shared_ptr<JsonArray>& list) {
    const JsonValue* found = json ? json->Find(key) : nullptr;
    if (found && found->IsArray()) {
        list = found->AsArray();
        return true;
    }
    if (found && ValueLog::HasSink())
        ValueLog::Warning("JsonClass", "Cannot convert " + std::string(found->TypeName()) + " to List<object>");
    // An absent key gives the empty list silently; only a present value of another type warns.
    list = JsonArray::New();
    return false;
}

bool JsonExtension::JsonTrySetObject(JsonObject* json, std::string key, std::shared_ptr<JsonObject> object) {
    if (!json) return false;
    // A null pointer is passed on as it is, unlike in JsonTrySetList.
    json->Set(std::move(key), JsonValue(std::move(object)));
    return true;
}

bool JsonExtension::JsonTrySetList(JsonObject* json, std::string key, std::shared_ptr<JsonArray> list) {
    if (!json) return false;
    json->Set(std::move(key), JsonValue(list ? std::move(list) : JsonArray::New()));
    return true;
}

bool JsonExtension::ExtIsNullOrInvalid(const JsonClass<void>* record) { return JsonClass<void>::IsNullOrInvalid(record); }

TimeSpan JsonExtension::JsonGetTimeSpan(const JsonObject* json, std::string_view key) {
    const JsonValue* raw = json ? json->Find(key) : nullptr;
    TimeSpan span = TimeSpan::zero();
    if (raw == nullptr || !raw->IsString()) return TimeSpan::zero();
    // The clock's form, except that a sign is never read here (as the text helpers read it).
    const std::string& text = *raw->AsString();
    // So "-00:00:05" gives zero, not minus five seconds.
    if (!text.empty() && text.front() == '-') return TimeSpan::zero();
    if (!DateUtils::TimespanFromString(text, span)) return TimeSpan::zero();
    return span;
}

}  // namespace Quorvik::Engine
