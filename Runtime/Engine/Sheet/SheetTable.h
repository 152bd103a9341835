#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Setting/ISettingSheet.h"
#include "Runtime/Engine/Sheet/TableArray.h"

namespace Quorvik::Engine {

// A trimmed table with its origin and an index of its marker rows (rows of one cell). A group is
// the run of rows between two markers of the same text; a header the run after a marker up to
// the next marker of any text. Immutable once built; subsets are new sheets.
class SheetTable : public ISettingSheet {
public:

    std::string asset;
    int32_t priority = std::numeric_limits<int32_t>::min();
    std::optional<std::string> meta;
    std::shared_ptr<const TableArray> table;
    std::vector<std::string> keys;
    std::vector<int32_t> index;

    // Stores the four values as they are and indexes the marker rows.
    SheetTable(std::string asset, int32_t priority, std::optional<std::string> meta,
               std::shared_ptr<const TableArray> table);

    // The sheet of a failed lookup: no name, the lowest priority, no meta, no rows.
    static const std::shared_ptr<SheetTable>& Empty();
    // Over the trimmed copy of the table.
    static std::shared_ptr<SheetTable> New(std::string asset, int32_t priority, std::optional<std::string> meta,
                                           const TableArray& table);
    static std::shared_ptr<SheetTable> New(std::string asset, int32_t priority, std::optional<std::string> meta);

    const std::optional<std::string>& Meta() const { return meta; }
    bool Valid() const { return table && !table->empty(); }

    // Every group named key from marker number `start` on, concatenated in sheet order.
    bool SubsetGroup(const std::string& key, size_t start, TableArray& result) const;
    bool SubsetGroup(const std::string& key, std::shared_ptr<SheetTable>& result) const;
    std::shared_ptr<SheetTable> SubsetGroup(const std::string& key) const;
    // Every header section named key; each search goes on from the marker that ended the last.
    bool SubsetHeader(const std::string& key, size_t start, TableArray& result) const;
    bool SubsetHeader(const std::string& key, std::shared_ptr<SheetTable>& result) const;
    std::shared_ptr<SheetTable> SubsetHeader(const std::string& key) const;

    bool MetaSheet(const std::string& identity) const override;
    bool GroupSheet(const std::string& group, std::shared_ptr<ISettingSheet>& sheet) const override;
    // The group as a sheet table, for reading a group inside it.
    std::shared_ptr<SheetTable> GroupSheet(const std::string& group) const;
    bool HeaderSheet(const std::string& header, std::shared_ptr<ISettingSheet>& sheet) const override;
    // The sections: rows before the first marker (unnamed), then one per marker.
    Raws TablesSheet() const override;
    Table TableSheet() const override;
    Line LineSheet() const override;
    bool ValidSheet() const override { return Valid(); }
    std::string SourceSheet() const override { return asset; }
    int32_t PrioritySheet() const override { return priority; }

private:
    std::shared_ptr<SheetTable> Wrap(TableArray rows) const;
    std::optional<size_t> FindKey(const std::string& key, size_t from) const;
    Table Rows(size_t begin, size_t end) const;
};

}  // namespace Quorvik::Engine
