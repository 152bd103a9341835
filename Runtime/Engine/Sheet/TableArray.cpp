#include "Runtime/Engine/Sheet/TableArray.h"

#include "Runtime/Engine/Pools/Stack/PoolStackBuilder.h"
#include "Runtime/Engine/Pools/Stack/PoolStackList.h"
#include "Runtime/Engine/Sheet/TableText.h"

namespace Quorvik::Engine {

const TableArray& TableArray::Empty() {
    static const TableArray empty;
    return empty;
}

TableArray TableArray::New(std::string_view text, TableType::Separator separator, TableType::Warp warp,
                           TableType::Version) {
    return New(text, TableType::ExtToChar(separator), TableType::ExtToChar(warp), TableType::PlusMinus);
}

TableArray TableArray::New(std::string_view text, char separator, char warp, std::string_view version) {
    TableArray table;
    table.application = TableType::Application(version, text);
    if (text.empty()) return table;
    auto cellLease = PoolStackBuilder::Stack();
    auto rowLease = PoolStackList<std::string>::Stack();
    std::string& cell = cellLease.Unit();
    Row& row = rowLease.Unit();
    bool quoting = false;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (quoting) {
            if (c == '"') {
                if (at + 1 < text.size() && text[at + 1] == '"') {
                    cell += '"';
                    at += 2;
                    continue;
                }
                quoting = false;
            } else {
                cell += c;
            }
            ++at;
            continue;
        }
        if (c == '"') {
            quoting = true;
        } else if (c == warp) {
            row.push_back(cell);
            cell.clear();
            table.push_back(row);
            row.clear();
        } else if (c == separator) {
            row.push_back(cell);
            cell.clear();
        } else if (const size_t control = TableText::ControlLength(text, at); control > 0) {
            at += control;
            continue;
        } else {
            cell += c;
        }
        ++at;
    }
    if (!cell.empty()) row.push_back(cell);
    if (!row.empty()) table.push_back(row);
    return table;
}

TableArray TableArray::ToTrimTable() const {
    TableArray trimmed;
    trimmed.application = application;
    for (const Row& row : *this) {
        Row kept;
        for (const std::string& cell : row) {
            if (cell.empty() || cell.front() == '#') continue;
            const std::string_view text = TableText::Trim(cell);
            if (text.empty()) continue;
            kept.emplace_back(text);
        }
        if (!kept.empty()) trimmed.push_back(std::move(kept));
    }
    return trimmed;
}

TableArray TableArray::CopyTable(size_t index, size_t count) const {
    TableArray copy;
    copy.application = application;
    if (index >= size()) return copy;
    const size_t end = count > size() - index ? size() : index + count;
    copy.assign(begin() + static_cast<std::ptrdiff_t>(index), begin() + static_cast<std::ptrdiff_t>(end));
    return copy;
}

}  // namespace Quorvik::Engine
