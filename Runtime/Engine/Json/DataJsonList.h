#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Json/DataJson.h"

namespace Quorvik::Engine {

// A node for a JSON list of nested object nodes of type T, one T per element. Reading and
// binding fill the nodes from the last element to the first and writing walks them backwards,
// so a read followed by a write keeps the order of the list.
template <typename T>
class DataJsonList : public DataJson::Array<std::shared_ptr<JsonObject>> {
public:
    explicit DataJsonList(std::string key) : DataJson::Array<std::shared_ptr<JsonObject>>(std::move(key), {}) {}

    const std::vector<std::shared_ptr<T>>& Nodes() const { return nodes; }

    // Puts the buffers of the given (attached) nodes into the list.
    void Value(const std::vector<std::shared_ptr<T>>& children) {
        std::shared_ptr<JsonArray> list;
        if (!this->TryArray(list)) return;
        list->clear();
        nodes.clear();
        for (const auto& child : children) {
            std::shared_ptr<JsonObject> json;
            if (child && child->TryData(json)) {
                nodes.push_back(child);
                list->push_back(json);
            }
        }
        this->Dirty(true);
        this->Dirty(false);
    }

    bool SetValue(JsonObject&, const std::vector<std::shared_ptr<JsonObject>>& values) override {
        std::shared_ptr<JsonArray> list;
        if (!this->TryArray(list)) return false;
        for (const auto& value : values) list->push_back(value);
        return true;
    }

    bool ReadJson(const std::shared_ptr<JsonObject>& value) override {
        bool ok = DataJson::ReadJson(value);
        std::shared_ptr<JsonArray> list;
        if (!this->TryArray(list)) return ok;
        nodes.clear();
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            auto node = std::make_shared<T>();
            nodes.push_back(node);
            ok = node->ReadJson(it->AsObject()) && ok;
        }
        return ok;
    }

    bool WriteJson(const std::shared_ptr<JsonObject>& value) override {
        std::shared_ptr<JsonArray> list;
        if (!this->TryArray(list)) return true;
        list->clear();
        bool ok = true;
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            auto json = JsonObject::New();
            list->push_back(json);
            ok = (*it)->WriteJson(json) && ok;
        }
        return DataJson::WriteJson(value) && ok;
    }

    void Data(std::shared_ptr<JsonObject> json) override {
        buffer = std::move(json);
        nodes.clear();
        std::shared_ptr<JsonArray> list;
        if (!this->TryArray(list)) return;
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            auto node = std::make_shared<T>();
            nodes.push_back(node);
            node->Data(it->AsObject());
        }
    }

    using DataJson::ReadJson;
    using DataJson::WriteJson;

private:
    std::vector<std::shared_ptr<T>> nodes;
};

}  // namespace Quorvik::Engine
