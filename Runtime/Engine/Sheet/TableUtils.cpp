#include "Runtime/Engine/Sheet/TableUtils.h"

#include <memory>

#include "Runtime/Engine/Json/JsonArray.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"

namespace Quorvik::Engine {

std::string TableUtils::ToJson(const Rows& table) {
    JsonArray list;
    list.reserve(table.size());
    for (const auto& row : table) {
        auto cells = JsonArray::New();
        cells->reserve(row.size());
        for (const auto& cell : row) cells->emplace_back(cell);
        list.emplace_back(std::move(cells));
    }
    return JsonUtils::ArrayEncode(list);
}

std::string TableUtils::ToJson(const Rows* table) { return table ? ToJson(*table) : std::string(); }

std::optional<TableUtils::Rows> TableUtils::FromJson(std::string_view json) {
    if (json.empty()) return std::nullopt;
    const std::shared_ptr<JsonArray> list = JsonUtils::ArrayDecode(json);
    if (!list) return std::nullopt;
    auto lineLease = PoolStackList<std::string>::Stack();
    std::vector<std::string>& line = lineLease.Unit();
    Rows table;
    for (const JsonValue& element : *list) {
        const auto& row = element.AsArray();
        if (!row) continue;
        line.clear();
        for (const JsonValue& cell : *row) {
            if (const std::string* text = cell.AsString()) line.push_back(*text);
        }
        table.push_back(line);
    }
    return table;
}

}  // namespace Quorvik::Engine
