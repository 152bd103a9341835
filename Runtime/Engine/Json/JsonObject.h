#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Runtime/Engine/Json/JsonValue.h"

namespace Quorvik::Engine {

// A string-keyed map that keeps its keys in insertion order; replacing the value of a key keeps
// its place. Large maps keep a hash index so that reading a document stays linear.
class JsonObject {
public:
    using Entry = std::pair<std::string, JsonValue>;

    static std::shared_ptr<JsonObject> New() { return std::make_shared<JsonObject>(); }

    JsonObject() = default;
    JsonObject(const JsonObject& other) : entries(other.entries) { Reindex(); }
    JsonObject& operator=(const JsonObject& other);
    JsonObject(JsonObject&&) = default;
    JsonObject& operator=(JsonObject&&) = default;

    size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    bool ContainsKey(std::string_view key) const { return IndexOf(key) != npos; }
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    // Stores the value under the key: in place when present, appended otherwise.
    void Set(std::string key, JsonValue value);
    bool Remove(std::string_view key);
    void Reserve(size_t count) { entries.reserve(count); }
    // Stores every entry of the list in turn as Set would, moving them out, and empties the list.
    void Adopt(std::vector<Entry>& list);
    void Clear();

    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }
    const std::vector<Entry>& Entries() const { return entries; }

    bool operator==(const JsonObject& other) const { return entries == other.entries; }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    static constexpr size_t IndexFrom = 12;

    size_t IndexOf(std::string_view key) const;
    void Append(std::string&& key, JsonValue&& value);
    void Reindex();
    void Insert(uint32_t position, size_t hash);

    std::vector<Entry> entries;
    std::vector<uint32_t> slots;  // entry position + 1, 0 for a free slot; empty while small
};

}  // namespace Quorvik::Engine
