#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Json/DataJson.h"

namespace Quorvik::Engine {

// A node for a nested object. C++ has no field reflection, so a derived node lists its child
// nodes (its members, in field order) with Children() in its constructor; a node without a key
// is a root and gets a new empty object as its buffer there.
class DataJsonObject : public DataJson {
public:
    explicit DataJsonObject(std::string key = "") : DataJson(std::move(key)) {}

    bool TryObject(std::shared_ptr<JsonObject>& object) const;
    void Data(std::shared_ptr<JsonObject> json) override;
    bool ReadJson(const std::shared_ptr<JsonObject>& value) override;
    bool WriteJson(const std::shared_ptr<JsonObject>& value) override;
    using DataJson::ReadJson;
    using DataJson::WriteJson;

    const std::vector<DataJson*>& Values() const { return values; }

protected:
    void Children(std::initializer_list<DataJson*> children);

    std::vector<DataJson*> values;
};

}  // namespace Quorvik::Engine
