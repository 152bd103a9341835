#include "Runtime/Engine/Sheet/SheetTable.h"

namespace Quorvik::Engine {

SheetTable::SheetTable(std::string asset, int32_t priority, std::optional<std::string> meta,
                       std::shared_ptr<const TableArray> table)
    : asset(std::move(asset)), priority(priority), meta(std::move(meta)), table(std::move(table)) {
    if (!this->table) return;
    for (size_t row = 0; row < this->table->size(); ++row) {
        if ((*this->table)[row].size() != 1) continue;
        keys.push_back((*this->table)[row][0]);
        index.push_back(static_cast<int32_t>(row));
    }
}

const std::shared_ptr<SheetTable>& SheetTable::Empty() {
    static const std::shared_ptr<SheetTable> empty = std::make_shared<SheetTable>(
        std::string(), std::numeric_limits<int32_t>::min(), std::nullopt,
        std::shared_ptr<const TableArray>(&TableArray::Empty(), [](const TableArray*) {}));
    return empty;
}

std::shared_ptr<SheetTable> SheetTable::New(std::string asset, int32_t priority, std::optional<std::string> meta,
                                            const TableArray& table) {
    return std::make_shared<SheetTable>(std::move(asset), priority, std::move(meta),
                                        std::make_shared<const TableArray>(table.ToTrimTable()));
}

std::shared_ptr<SheetTable> SheetTable::New(std::string asset, int32_t priority, std::optional<std::string> meta) {
    return std::make_shared<SheetTable>(std::move(asset), priority, std::move(meta),
                                        std::shared_ptr<const TableArray>(&TableArray::Empty(), [](const TableArray*) {}));
}

std::optional<size_t> SheetTable::FindKey(const std::string& key, size_t from) const {
    for (size_t i = from; i < keys.size(); ++i) {
        if (keys[i] == key) return i;
    }
    return std::nullopt;
}

bool SheetTable::SubsetGroup(const std::string& key, size_t start, TableArray& result) const {
    result = TableArray();
    if (!table) return false;
    const auto open = FindKey(key, start);
    if (!open) return false;
    const auto close = FindKey(key, *open + 1);
    if (!close) return false;
    const auto first = static_cast<size_t>(index[*open]) + 1;
    result = table->CopyTable(first, static_cast<size_t>(index[*close]) - first);
    TableArray further;
    if (SubsetGroup(key, *close + 1, further)) result.insert(result.end(), further.begin(), further.end());
    return true;
}

bool SheetTable::SubsetGroup(const std::string& key, std::shared_ptr<SheetTable>& result) const {
    TableArray rows;
    if (!SubsetGroup(key, 0, rows)) {
        result = Empty();
        return false;
    }
    result = Wrap(std::move(rows));
    return true;
}

std::shared_ptr<SheetTable> SheetTable::SubsetGroup(const std::string& key) const {
    std::shared_ptr<SheetTable> result;
    SubsetGroup(key, result);
    return result;
}

bool SheetTable::SubsetHeader(const std::string& key, size_t start, TableArray& result) const {
    result = TableArray();
    if (!table || start >= keys.size()) return false;
    const auto found = FindKey(key, start);
    if (!found) return false;
    const auto first = static_cast<size_t>(index[*found]) + 1;
    const size_t end = *found + 1 < keys.size() ? static_cast<size_t>(index[*found + 1]) : table->size();
    result = table->CopyTable(first, end - first);
    // The next search starts at the marker that ended this section, which may open the next one.
    TableArray further;
    if (SubsetHeader(key, *found + 1, further)) result.insert(result.end(), further.begin(), further.end());
    return true;
}

bool SheetTable::SubsetHeader(const std::string& key, std::shared_ptr<SheetTable>& result) const {
    TableArray rows;
    if (!SubsetHeader(key, 0, rows)) {
        result = Empty();
        return false;
    }
    result = Wrap(std::move(rows));
    return true;
}

std::shared_ptr<SheetTable> SheetTable::SubsetHeader(const std::string& key) const {
    std::shared_ptr<SheetTable> result;
    SubsetHeader(key, result);
    return result;
}

std::shared_ptr<SheetTable> SheetTable::Wrap(TableArray rows) const {
    return std::make_shared<SheetTable>(asset, priority, meta, std::make_shared<const TableArray>(std::move(rows)));
}

bool SheetTable::MetaSheet(const std::string& identity) const { return meta && *meta == identity; }

bool SheetTable::GroupSheet(const std::string& group, std::shared_ptr<ISettingSheet>& sheet) const {
    std::shared_ptr<SheetTable> found;
    const bool ok = SubsetGroup(group, found);
    sheet = found;
    return ok;
}

std::shared_ptr<SheetTable> SheetTable::GroupSheet(const std::string& group) const { return SubsetGroup(group); }

bool SheetTable::HeaderSheet(const std::string& header, std::shared_ptr<ISettingSheet>& sheet) const {
    std::shared_ptr<SheetTable> found;
    const bool ok = SubsetHeader(header, found);
    sheet = found;
    return ok;
}

SheetTable::Table SheetTable::Rows(size_t begin, size_t end) const { return Table(table->begin() + begin, table->begin() + end); }

SheetTable::Raws SheetTable::TablesSheet() const {
    Raws sections;
    if (!Valid()) return sections;
    if (keys.empty() || keys.size() == table->size()) {
        sections.emplace_back(std::string(), Rows(0, table->size()));
        return sections;
    }
    if (index[0] > 0) sections.emplace_back(std::string(), Rows(0, static_cast<size_t>(index[0])));
    for (size_t k = 0; k < keys.size(); ++k) {
        const auto first = static_cast<size_t>(index[k]) + 1;
        const size_t end = k + 1 < keys.size() ? static_cast<size_t>(index[k + 1]) : table->size();
        Table rows = Rows(first, end);
        if (rows.empty()) rows.emplace_back();
        sections.emplace_back(keys[k], std::move(rows));
    }
    return sections;
}

SheetTable::Table SheetTable::TableSheet() const { return table ? Rows(0, table->size()) : Table(); }

SheetTable::Line SheetTable::LineSheet() const {
    Line line;
    if (!table) return line;
    for (const auto& row : *table) line.insert(line.end(), row.begin(), row.end());
    return line;
}

}  // namespace Quorvik::Engine
