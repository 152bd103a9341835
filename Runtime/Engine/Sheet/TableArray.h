#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Engine/Sheet/TableType.h"
#include "Runtime/Engine/Values/Version.h"

namespace Quorvik::Engine {

// A parsed table: rows of cell texts (never null) and the version its text was marked with.
class TableArray : public std::vector<std::vector<std::string>> {
public:
    using Row = std::vector<std::string>;

    // 0.0 when the text had no mark; absent only in Empty.
    std::optional<Engine::Version> application;

    // The shared empty table without a version; nobody adds rows to it.
    static const TableArray& Empty();

    static TableArray New(std::string_view text, TableType::Separator separator, TableType::Warp warp,
                          TableType::Version version);
    // One pass over the text: quotes, separators, row ends; control characters outside quotes
    // are dropped. The version mark stays in the cells where it stands.
    static TableArray New(std::string_view text, char separator, char warp, std::string_view version);

    // Cells that are empty or start with "#" go, the rest are trimmed; rows left empty go.
    TableArray ToTrimTable() const;
    bool ValidTable() const { return !empty(); }
    // `count` rows from `index` on, with this table's version; a range past the end is cut.
    TableArray CopyTable(size_t index, size_t count) const;
};

}  // namespace Quorvik::Engine
