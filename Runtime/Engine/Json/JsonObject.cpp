#include "Runtime/Engine/Json/JsonObject.h"

#include <functional>

namespace Quorvik::Engine {

namespace {
size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

// Two bits of a 64-bit filter from a key's length and its first, middle and last bytes.
uint64_t Mark(std::string_view key) {
    if (key.empty()) return 1;
    const auto at = [&](size_t i) { return uint64_t{static_cast<uint8_t>(key[i])}; };
    const uint64_t hash =
        (key.size() | (at(0) << 8) | (at(key.size() / 2) << 16) | (at(key.size() - 1) << 24)) * 0x9E3779B97F4A7C15ull;
    return (uint64_t{1} << (hash >> 58)) | (uint64_t{1} << ((hash >> 52) & 63));
}

bool SameKey(const std::string& stored, std::string_view key) {
    return stored.size() == key.size() && (key.empty() || (stored[0] == key[0] && stored.compare(key) == 0));
}
}  // namespace

JsonObject& JsonObject::operator=(const JsonObject& other) {
    if (this != &other) {
        entries = other.entries;
        Reindex();
    }
    return *this;
}

size_t JsonObject::IndexOf(std::string_view key) const {
    if (slots.empty()) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (SameKey(entries[i].first, key)) return i;
        }
        return npos;
    }
    const size_t mask = slots.size() - 1;
    for (size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
        const uint32_t found = slots[slot];
        if (found == 0) return npos;
        if (SameKey(entries[found - 1].first, key)) return found - 1;
    }
}

const JsonValue* JsonObject::Find(std::string_view key) const {
    const size_t position = IndexOf(key);
    return position == npos ? nullptr : &entries[position].second;
}

JsonValue* JsonObject::Find(std::string_view key) {
    const size_t position = IndexOf(key);
    return position == npos ? nullptr : &entries[position].second;
}

void JsonObject::Set(std::string key, JsonValue value) {
    const size_t position = IndexOf(key);
    if (position != npos) {
        entries[position].second = std::move(value);
        return;
    }
    Append(std::move(key), std::move(value));
}

void JsonObject::Adopt(std::vector<Entry>& list) {
    // An empty map taking a short list of distinct keys takes the list's storage instead of
    // moving each entry; the list gets room of its size back for the next use.
    if (entries.empty() && list.size() < IndexFrom && list.capacity() <= IndexFrom) {
        uint64_t marks = 0;
        bool distinct = true;
        for (const Entry& entry : list) {
            const uint64_t mark = Mark(entry.first);
            if ((marks & mark) == mark) {
                distinct = false;
                break;
            }
            marks |= mark;
        }
        if (distinct) {
            const size_t count = list.size();
            entries.swap(list);
            list.clear();
            list.reserve(count);
            slots.clear();
            return;
        }
    }
    entries.reserve(entries.size() + list.size());
    if (entries.size() + list.size() >= IndexFrom && slots.size() < (entries.size() + list.size()) * 2) {
        // The table sized once for the whole list.
        size_t size = 32;
        while (size < (entries.size() + list.size()) * 4) size *= 2;
        slots.assign(size, 0);
        for (size_t i = 0; i < entries.size(); ++i) Insert(static_cast<uint32_t>(i), HashKey(entries[i].first));
    }
    // A small map is searched in full only for a key whose mark (of its length and some of its
    // bytes) the earlier keys' marks cover: distinct keys mostly differ in one of them.
    uint64_t marks = 0;
    if (slots.empty()) {
        for (const Entry& entry : entries) marks |= Mark(entry.first);
    }
    for (Entry& entry : list) {
        if (slots.empty()) {
            const uint64_t mark = Mark(entry.first);
            const size_t position = (marks & mark) == mark ? IndexOf(entry.first) : npos;
            if (position != npos) {
                entries[position].second = std::move(entry.second);
            } else {
                marks |= mark;
                entries.push_back(std::move(entry));
            }
            continue;
        }
        const size_t mask = slots.size() - 1;
        size_t slot = HashKey(entry.first) & mask;
        for (;; slot = (slot + 1) & mask) {
            const uint32_t found = slots[slot];
            if (found == 0 || SameKey(entries[found - 1].first, entry.first)) break;
        }
        if (slots[slot] != 0) {
            entries[slots[slot] - 1].second = std::move(entry.second);
        } else {
            slots[slot] = static_cast<uint32_t>(entries.size() + 1);
            entries.push_back(std::move(entry));
        }
    }
    list.clear();
    // Repeated keys can leave the map small: a small map keeps no table, as Append expects.
    if (entries.size() < IndexFrom) slots.clear();
}

void JsonObject::Append(std::string&& key, JsonValue&& value) {
    entries.emplace_back(std::move(key), std::move(value));
    if (entries.size() < IndexFrom) return;
    // Keep the table at most half full.
    if (slots.size() < entries.size() * 2) {
        Reindex();
    } else {
        Insert(static_cast<uint32_t>(entries.size() - 1), HashKey(entries.back().first));
    }
}

void JsonObject::Insert(uint32_t position, size_t hash) {
    const size_t mask = slots.size() - 1;
    size_t slot = hash & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = position + 1;
}

void JsonObject::Reindex() {
    slots.clear();
    if (entries.size() < IndexFrom) return;
    size_t size = 32;
    while (size < entries.size() * 4) size *= 2;
    slots.assign(size, 0);
    for (size_t i = 0; i < entries.size(); ++i) Insert(static_cast<uint32_t>(i), HashKey(entries[i].first));
}

bool JsonObject::Remove(std::string_view key) {
    const size_t position = IndexOf(key);
    if (position == npos) return false;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
    Reindex();
    return true;
}

void JsonObject::Clear() {
    entries.clear();
    slots.clear();
}

}  // namespace Quorvik::Engine
