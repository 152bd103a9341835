#include "Runtime/Engine/Json/DataJsonObject.h"

namespace Quorvik::Engine {

void DataJsonObject::Children(std::initializer_list<DataJson*> children) {
    values.assign(children.begin(), children.end());
    if (!KeyBlank()) return;
    buffer = JsonObject::New();
    for (auto it = values.rbegin(); it != values.rend(); ++it) (*it)->Data(buffer);
}

bool DataJsonObject::TryObject(std::shared_ptr<JsonObject>& object) const {
    object = nullptr;
    if (!buffer) return false;
    if (KeyBlank()) {
        object = buffer;
        return true;
    }
    if (JsonExtension::JsonTryGetObject(buffer.get(), key, object)) return true;
    buffer->Set(key, JsonValue(object));
    return true;
}

void DataJsonObject::Data(std::shared_ptr<JsonObject> json) {
    buffer = std::move(json);
    std::shared_ptr<JsonObject> own;
    TryObject(own);
    for (auto it = values.rbegin(); it != values.rend(); ++it) (*it)->Data(own);
}

bool DataJsonObject::ReadJson(const std::shared_ptr<JsonObject>& value) {
    bool ok = DataJson::ReadJson(value);
    std::shared_ptr<JsonObject> own;
    TryObject(own);
    for (auto it = values.rbegin(); it != values.rend(); ++it) ok = (*it)->ReadJson(own) && ok;
    dirty = false;
    return ok;
}

bool DataJsonObject::WriteJson(const std::shared_ptr<JsonObject>& value) {
    if (!buffer) return true;
    bool ok = true;
    std::shared_ptr<JsonObject> own;
    TryObject(own);
    for (auto it = values.rbegin(); it != values.rend(); ++it) ok = (*it)->WriteJson(own) && ok;
    ok = DataJson::WriteJson(value) && ok;
    dirty = false;
    return ok;
}

}  // namespace Quorvik::Engine
