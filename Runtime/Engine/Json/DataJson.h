#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Json/JsonObject.h"

namespace Quorvik::Engine {

// A node of the live binding: it owns one key of the JSON object it is attached to (its buffer,
// shared with its owner); a node with a blank key stands for the whole object.
class DataJson {
public:
    template <typename T>
    class Field;
    template <typename T>
    class Array;

    explicit DataJson(std::string key) : key(std::move(key)) {}
    DataJson(const DataJson&) = delete;
    DataJson& operator=(const DataJson&) = delete;
    virtual ~DataJson() = default;

    const std::string& Key() const { return key; }

    virtual void Dirty(bool value) { dirty = value; }
    // Copies from the given object into the buffer: the key's value (removed when absent), or
    // for a blank key the whole content. Nothing without a buffer or an object; true.
    virtual bool ReadJson(const std::shared_ptr<JsonObject>& value);
    // The reverse copy, from the buffer into the given object.
    virtual bool WriteJson(const std::shared_ptr<JsonObject>& value);
    virtual void Data(std::shared_ptr<JsonObject> json) { buffer = std::move(json); }

    bool ReadJson(std::string_view text);
    bool WriteJson(std::string& text);
    bool TryData(std::shared_ptr<JsonObject>& json) const;

protected:
    bool KeyBlank() const { return key.find_first_not_of(" \t\r\n") == std::string::npos; }

    std::string key;
    bool dirty = false;
    std::shared_ptr<JsonObject> buffer;
};

template <typename T>
class DataJson::Field : public DataJson {
public:
    Field(std::string key, T empty) : DataJson(std::move(key)), empty(std::move(empty)) {}

    // Stores the value when attached, then raises and clears the change mark.
    void Value(const T& value) {
        std::shared_ptr<JsonObject> json;
        if (TryData(json) && SetValue(*json, value)) {
            Dirty(true);
            Dirty(false);
        }
    }
    virtual bool SetValue(JsonObject& json, const T& value) = 0;

protected:
    T empty;
};

template <typename T>
class DataJson::Array : public DataJson {
public:
    Array(std::string key, std::vector<T> empty) : DataJson(std::move(key)), empty(std::move(empty)) {}

    void Value(const std::vector<T>& values) {
        std::shared_ptr<JsonObject> json;
        if (TryData(json) && SetValue(*json, values)) {
            Dirty(true);
            Dirty(false);
        }
    }
    virtual bool SetValue(JsonObject& json, const std::vector<T>& values) = 0;

    // The list under the key in the buffer, created and stored when missing or of another kind.
    bool TryArray(std::shared_ptr<JsonArray>& list) const {
        list = nullptr;
        if (!buffer || KeyBlank()) return false;
        const JsonValue* found = buffer->Find(key);
        if (found && found->IsArray()) {
            list = found->AsArray();
            return true;
        }
        list = JsonArray::New();
        JsonExtension::JsonTrySetList(buffer.get(), key, list);
        return true;
    }

protected:
    std::vector<T> empty;
};

}  // namespace Quorvik::Engine
