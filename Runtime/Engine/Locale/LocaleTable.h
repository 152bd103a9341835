#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Runtime/Engine/Locale/SystemLanguage.h"
#include "Runtime/Engine/Sheet/TableArray.h"

namespace Quorvik::Engine {

// One language's texts by key (ordinal, case-sensitive). Lookups never fail: a missing key gives
// the undefined marker.
class LocaleTable {
public:
    static constexpr const char* Undef = "|*|=|*|";

    explicit LocaleTable(SystemLanguage language);
    // The first text of a duplicate key wins (reported as an error).
    LocaleTable(SystemLanguage language, const TableArray& table);

    // An English table without keys.
    static const LocaleTable& Empty();

    const std::string& operator[](std::string_view key) const;
    // The key itself when missing; the marker for an empty or blank key.
    std::string ValueOrKey(std::string_view key) const;
    int32_t Count() const { return static_cast<int32_t>(map.size()); }
    SystemLanguage Language() const { return language; }
    // Adds or overwrites rows (a later row wins); false when a row had no key.
    bool Extend(const TableArray& table);

    // Key: the first cell, trimmed; text: the second cell with every backslash-n as a line feed.
    static bool ParseLine(const std::vector<std::string>& line, std::string& key, std::string& value);
    static bool ParseKey(const std::vector<std::string>& line, std::string& key);
    static std::string ParseValue(const std::vector<std::string>& line);

private:
    std::unordered_map<std::string, std::string> map;
    SystemLanguage language;
    std::string undef = Undef;
};

}  // namespace Quorvik::Engine
