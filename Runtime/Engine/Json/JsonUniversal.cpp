/*
 * Holds an object's pairs in `dictionary` and writes them back as they are, into another object or
 * straight into text.
 */
#include "Runtime/Engine/Json/JsonUniversal.h"

#include "Runtime/Engine/Json/JsonExtension.h"

namespace Quorvik::Engine {

bool JsonUniversal<void>::DecodeJson(const JsonObject* object) {
    dictionary.Clear();
    // A null object leaves the record empty and still succeeds.
    if (object) dictionary = *object;
    return true;
}

void JsonUniversal<void>::EncodeJson(JsonObject& object) const {
    // Keys already in the target are overwritten in place; its other keys stay.
    for (const auto& [key, value] : dictionary) object.Set(key, value);
}

void JsonUniversal<void>::EncodeText(JsonTextWriter& out) const {
    // Writes only the pairs, so the caller opens and closes the object around them.
    for (const auto& [key, value] : dictionary) {
        out.Key(key);
        out.Value(value);
    }
}

bool JsonUniversal<void>::SetObject(std::string key, std::shared_ptr<JsonObject> object) {
    return JsonExtension::JsonTrySetObject(&dictionary, std::move(key), std::move(object));
}

bool JsonUniversal<void>::TryObject(std::string_view key, std::shared_ptr<JsonObject>& object) const {
    return JsonExtension::JsonTryGetObject(&dictionary, key, object);
}

std::shared_ptr<JsonObject> JsonUniversal<void>::GetObject(const std::string& key, std::shared_ptr<JsonObject> defaultValue) {
    const JsonValue* found = dictionary.Find(key);
    if (found && found->IsObject()) return found->AsObject();
    // A value of another kind under the key is replaced, so this lookup can change the record.
    dictionary.Set(key, JsonValue(defaultValue));
    return defaultValue;
}

}  // namespace Quorvik::Engine
