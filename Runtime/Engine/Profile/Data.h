#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Json/JsonUtils.h"

namespace Quorvik::Engine {

// A record of the user manager family, stored as the engine's built-in JSON text. A kind
// overrides NewData, ReadData and WriteData with its own field table (see DataProfile).
class Data {
public:
    virtual ~Data() = default;

    static void JsonFields(JsonAttribute::Table<Data>&) {}

    // Overwrites the fields the text holds; answers this record.
    virtual Data* ReadData(const std::string& json);
    // Empty text when encoding fails.
    virtual std::string WriteData() const;
    // A blank record of the same kind.
    virtual std::shared_ptr<Data> NewData() const { return std::make_shared<Data>(); }
    // A deep copy through the JSON form; none (and a log line) when the record does not encode.
    std::shared_ptr<Data> Clone() const;

    template <typename T>
    bool TryAs(T*& value) {
        value = dynamic_cast<T*>(this);
        return value != nullptr;
    }
    template <typename T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

protected:
    template <typename T>
    static T* Decode(const std::string& json, T& record) {
        JsonUtils::VantorObjectDecode(json, record);
        return &record;
    }
    template <typename T>
    static std::string Encode(const T& record) {
        std::string text;
        return JsonUtils::VantorObjectEncode(record, text) ? text : std::string();
    }
};

}  // namespace Quorvik::Engine
