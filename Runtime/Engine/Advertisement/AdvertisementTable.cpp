/*
 * Fills and searches the three per-format maps through shared static helpers that take the map as
 * an argument. Each map is a vector searched from the front, which keeps the order of adding and
 * makes the first matching type win when an identifier sits under several.
 */
#include "Runtime/Engine/Advertisement/AdvertisementTable.h"

#include <algorithm>
#include <cctype>

namespace Quorvik::Engine {

void AdvertisementTable::Cache(Map& map, const std::string& key, const std::pair<std::string, std::string>& unit) {
    const std::string& type = unit.first;
    const std::string& id = unit.second;
    // An empty identifier passes all_of too and is dropped. Returning before the entry is made
    // keeps a type with only blank identifiers out of the map.
    if (std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return;
    auto entry = std::find_if(map.begin(), map.end(), [&](const Entry& e) { return e.type == type; });
    if (entry == map.end()) {
        map.push_back({type, {}, DevValue(key + "." + type, true)});
        // The push may reallocate the vector, so the iterator is taken anew.
        entry = map.end() - 1;
    }
    // Duplicates are dropped within one type only.
    if (std::find(entry->units.begin(), entry->units.end(), id) == entry->units.end()) entry->units.push_back(id);
}

const AdvertisementTable::Units& AdvertisementTable::UnitsOf(const Map& map, const std::string& type) {
    // Static, so the returned reference stays valid after the call.
    static const Units empty;
    for (const auto& entry : map)
        if (entry.type == type) return entry.units;
    return empty;
}

std::vector<std::pair<std::pair<std::string, std::string>, DevValue>> AdvertisementTable::InterUnits() const {
    std::vector<std::pair<std::pair<std::string, std::string>, DevValue>> units;
    for (const auto& entry : cachedInters)
        for (const auto& id : entry.units) units.push_back({{entry.type, id}, entry.dev});
    return units;
}

std::vector<std::string> AdvertisementTable::TypesOf(const Map& map) {
    std::vector<std::string> types;
    for (const auto& entry : map) types.push_back(entry.type);
    return types;
}

bool AdvertisementTable::TypeOf(const Map& map, const std::string& id, std::string& type) {
    for (const auto& entry : map) {
        if (std::find(entry.units.begin(), entry.units.end(), id) != entry.units.end()) {
            type = entry.type;
            return true;
        }
    }
    type.clear();
    return false;
}

bool AdvertisementTable::DevOf(const Map& map, const std::string& type, const DevValue*& value) {
    for (const auto& entry : map) {
        if (entry.type == type) {
            // Points into the map's vector, so adding a new type later can leave it dangling.
            value = &entry.dev;
            return true;
        }
    }
    value = nullptr;
    return false;
}

bool AdvertisementTable::DevById(const Map& map, const std::string& id) {
    for (const auto& entry : map)
        if (std::find(entry.units.begin(), entry.units.end(), id) != entry.units.end()) return entry.dev.Value();
    return true;
}

}  // namespace Quorvik::Engine
