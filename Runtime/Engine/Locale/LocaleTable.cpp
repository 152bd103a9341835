#include "Runtime/Engine/Locale/LocaleTable.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Sheet/TableText.h"

namespace Quorvik::Engine {

LocaleTable::LocaleTable(SystemLanguage language) : language(language) {}

LocaleTable::LocaleTable(SystemLanguage language, const TableArray& table) : language(language) {
    for (const auto& line : table) {
        std::string key, value;
        if (!ParseLine(line, key, value)) continue;
        if (map.contains(key)) {
            if (auto* log = Dev::Log()) {
                log->Error("LocaleAsset", "Language<" + EnumUtils::Name(language) + "> - duplicate key:<" + key + "?");
            }
            continue;
        }
        map.emplace(std::move(key), std::move(value));
    }
}

const LocaleTable& LocaleTable::Empty() {
    static const LocaleTable empty(SystemLanguage::English, TableArray::Empty());
    return empty;
}

const std::string& LocaleTable::operator[](std::string_view key) const {
    if (key.empty()) return undef;
    const auto it = map.find(std::string(key));
    return it == map.end() ? undef : it->second;
}

std::string LocaleTable::ValueOrKey(std::string_view key) const {
    if (TableText::IsBlank(key)) return undef;
    const auto it = map.find(std::string(key));
    return it == map.end() ? std::string(key) : it->second;
}

bool LocaleTable::Extend(const TableArray& table) {
    bool all = true;
    for (const auto& line : table) {
        std::string key, value;
        if (!ParseLine(line, key, value)) {
            all = false;
            continue;
        }
        map.insert_or_assign(std::move(key), std::move(value));
    }
    return all;
}

bool LocaleTable::ParseLine(const std::vector<std::string>& line, std::string& key, std::string& value) {
    if (!ParseKey(line, key)) return false;
    value = ParseValue(line);
    return true;
}

bool LocaleTable::ParseKey(const std::vector<std::string>& line, std::string& key) {
    key = line.empty() ? std::string() : std::string(TableText::Trim(line[0]));
    return !key.empty();
}

std::string LocaleTable::ParseValue(const std::vector<std::string>& line) {
    if (line.size() < 2) return std::string();
    const std::string& cell = line[1];
    std::string text;
    text.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += cell[i];
        }
    }
    return text;
}

}  // namespace Quorvik::Engine
