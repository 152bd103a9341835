// Any text through the delimited table parser, with the separator and row end taken from the
// first byte. The cells must keep no more bytes than the text had, the trimmed table must hold
// only trimmed, non-empty cells, and a table written back with every cell quoted must read as
// the same rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Runtime/Engine/Sheet/TableArray.h"
#include "Runtime/Engine/Sheet/TableText.h"
#include "Runtime/Engine/Sheet/TableType.h"

using namespace Quorvik::Engine;

namespace {

std::string Quoted(const TableArray& table, char separator, char warp) {
    std::string text;
    for (const auto& row : table) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += separator;
            text += '"';
            for (char c : row[i]) {
                if (c == '"') text += '"';
                text += c;
            }
            text += '"';
        }
        text += warp;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto separator = static_cast<TableType::Separator>(data[0] % 3);
    const auto warp = static_cast<TableType::Warp>((data[0] / 3) % 2);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const TableArray table = TableArray::New(text, separator, warp, TableType::Version::PlusMinus);
    if (!table.application) __builtin_trap();
    size_t bytes = 0;
    for (const auto& row : table) {
        if (row.empty()) __builtin_trap();
        for (const auto& cell : row) bytes += cell.size();
    }
    if (bytes > text.size()) __builtin_trap();

    for (const auto& row : table.ToTrimTable()) {
        if (row.empty()) __builtin_trap();
        for (const auto& cell : row) {
            if (cell.empty() || TableText::Trim(cell) != cell) __builtin_trap();
        }
    }
    if (table.CopyTable(0, table.size()) != table || !table.CopyTable(table.size(), 1).empty()) __builtin_trap();

    const char separatorChar = TableType::ExtToChar(separator);
    const char warpChar = TableType::ExtToChar(warp);
    // A semicolon for both reads only as row ends, so such a table cannot be written back.
    if (separatorChar != warpChar) {
        const TableArray again = TableArray::New(Quoted(table, separatorChar, warpChar), separatorChar, warpChar,
                                                 TableType::PlusMinus);
        if (static_cast<const std::vector<TableArray::Row>&>(again) != static_cast<const std::vector<TableArray::Row>&>(table))
            __builtin_trap();
    }
    std::optional<Quorvik::Engine::Version> application;
    TableType::TryApplication(TableType::PlusMinus, text, application);
    TableType::Compare(TableType::PlusMinus, text, "1.8.0");
    return 0;
}
