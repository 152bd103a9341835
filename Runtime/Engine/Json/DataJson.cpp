/*
 * Copies JSON between a node's shared buffer and a given object, one key or the whole content. The
 * text forms wrap the object forms, which are virtual, so a derived node's override applies to
 * text too.
 */
#include "Runtime/Engine/Json/DataJson.h"

#include "Runtime/Engine/Json/JsonUtils.h"

namespace Quorvik::Engine {

bool DataJson::ReadJson(const std::shared_ptr<JsonObject>& value) {
    if (!value || !buffer) return true;
    dirty = false;
    if (KeyBlank()) {
        const JsonObject copy = *value;  // the given object may be the buffer itself
        buffer->Clear();
        for (const auto& [name, element] : copy) buffer->Set(name, element);
    } else if (const JsonValue* found = value->Find(key)) {
        buffer->Set(key, *found);
    } else {
        buffer->Remove(key);
    }
    return true;
}

bool DataJson::WriteJson(const std::shared_ptr<JsonObject>& value) {
    if (!value || !buffer) return true;
    dirty = false;
    if (KeyBlank()) {
        // Copied first because value may be the buffer itself, as TryData hands it out.
        const JsonObject copy = *buffer;
        value->Clear();
        for (const auto& [name, element] : copy) value->Set(name, element);
    } else if (const JsonValue* found = buffer->Find(key)) {
        value->Set(key, *found);
    } else {
        value->Remove(key);
    }
    return true;
}

// A null object from the decoder changes nothing and still gives true.
bool DataJson::ReadJson(std::string_view text) { return ReadJson(JsonUtils::ObjectDecode(text)); }

bool DataJson::WriteJson(std::string& text) {
    // Starting from a fresh object, the text holds only this node's part, or an empty object
    // without a buffer.
    auto json = JsonObject::New();
    const bool ok = WriteJson(json);
    text = JsonUtils::ObjectEncode(*json);
    return ok;
}

bool DataJson::TryData(std::shared_ptr<JsonObject>& json) const {
    json = buffer;
    return buffer != nullptr;
}

}  // namespace Quorvik::Engine
