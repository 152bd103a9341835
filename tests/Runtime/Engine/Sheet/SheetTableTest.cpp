#include "Runtime/Engine/Sheet/SheetTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Runtime/Engine/Sheet/SheetAsset.h"

namespace Quorvik::Engine {
namespace {

using Rows = std::vector<std::vector<std::string>>;

std::shared_ptr<SheetTable> Sheet(const Rows& rows) {
    TableArray table;
    table.application = Version(0, 0);
    for (const auto& row : rows) table.push_back(row);
    return SheetTable::New("Sheet", 7, std::string("meta"), table);
}

Rows Of(const std::shared_ptr<SheetTable>& sheet) { return sheet->TableSheet(); }

struct SubsetCase {
    Rows sheet;
    bool header;  // HeaderSheet, else GroupSheet
    std::string key;
    bool found;
    Rows rows;
};

TEST(SheetTableTest, GroupsAndHeaders) {
    const Rows ab = {{"A"}, {"x", "1"}, {"x", "2"}, {"A"}, {"B"}, {"y"}, {"B"}};
    const std::vector<SubsetCase> cases = {
        {ab, false, "A", true, {{"x", "1"}, {"x", "2"}}},
        {ab, false, "B", true, {{"y"}}},
        {ab, true, "A", true, {{"x", "1"}, {"x", "2"}}},
        {ab, false, "C", false, {}},
        {ab, true, "C", false, {}},
        {{{"A"}, {"a1", "1"}, {"A"}, {"B"}, {"b", "1"}, {"B"}, {"A"}, {"a2", "1"}, {"A"}}, false, "A", true,
         {{"a1", "1"}, {"a2", "1"}}},
        {{{"A"}, {"x", "1"}, {"A"}, {"y", "1"}, {"A"}}, false, "A", true, {{"x", "1"}}},
        {{{"A"}, {"A"}}, false, "A", true, {}},
        {{{"A"}, {"B"}, {"b", "1"}, {"B"}, {"A"}}, false, "A", true, {{"B"}, {"b", "1"}, {"B"}}},
        // A section that starts at the marker ending the one before is read as well.
        {{{"H"}, {"x", "1"}, {"H"}, {"y", "1"}}, true, "H", true, {{"x", "1"}, {"y", "1"}}},
        {{{"H"}, {"x", "1"}, {"K"}, {"H"}, {"y", "1"}}, true, "H", true, {{"x", "1"}, {"y", "1"}}},
        {{{"H"}, {"H"}, {"H"}, {"z", "1"}}, true, "H", true, {{"z", "1"}}},
        {{{"a"}, {"b"}, {"c"}}, false, "a", false, {}},
    };
    for (const auto& c : cases) {
        const auto sheet = Sheet(c.sheet);
        std::shared_ptr<ISettingSheet> found;
        const bool ok = c.header ? sheet->HeaderSheet(c.key, found) : sheet->GroupSheet(c.key, found);
        EXPECT_EQ(ok, c.found) << c.key;
        ASSERT_TRUE(found);
        EXPECT_EQ(found->TableSheet(), c.rows) << c.key;
        if (ok) {
            EXPECT_EQ(found->SourceSheet(), "Sheet");
            EXPECT_EQ(found->PrioritySheet(), 7);
            EXPECT_TRUE(found->MetaSheet("meta"));
            EXPECT_EQ(found->ValidSheet(), !c.rows.empty());
        } else {
            EXPECT_EQ(found, std::static_pointer_cast<ISettingSheet>(SheetTable::Empty()));
        }
    }
}

TEST(SheetTableTest, EmptySheetStandsForAFailedLookup) {
    const auto& empty = SheetTable::Empty();
    EXPECT_EQ(empty->SourceSheet(), "");
    EXPECT_EQ(empty->PrioritySheet(), std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(empty->Meta().has_value());
    EXPECT_FALSE(empty->ValidSheet());
    EXPECT_FALSE(empty->MetaSheet(""));
    EXPECT_TRUE(empty->TablesSheet().empty());
    EXPECT_FALSE(SheetTable::New("x", 1, std::nullopt)->ValidSheet());
}

TEST(SheetTableTest, NestedGroupsOfAnOuterGroup) {
    const auto sheet = Sheet({{"TUTORIAL"}, {"TUTORIAL-NEWBIE"}, {"step", "1"}, {"TUTORIAL-NEWBIE"}, {"TUTORIAL"}});
    EXPECT_EQ(Of(sheet->GroupSheet("TUTORIAL")->GroupSheet("TUTORIAL-NEWBIE")), (Rows{{"step", "1"}}));
}

TEST(SheetTableTest, SectionsAndWholeReads) {
    using Raws = SheetTable::Raws;
    EXPECT_EQ(Sheet({{"p", "q"}, {"A"}, {"x", "1"}, {"B"}})->TablesSheet(),
              (Raws{{"", {{"p", "q"}}}, {"A", {{"x", "1"}}}, {"B", {{}}}}));
    EXPECT_EQ(Sheet({{"a"}, {"b"}, {"c"}})->TablesSheet(), (Raws{{"", {{"a"}, {"b"}, {"c"}}}}));
    EXPECT_EQ(Sheet({{"k", "v"}, {"m", "n"}})->TablesSheet(), (Raws{{"", {{"k", "v"}, {"m", "n"}}}}));
    EXPECT_EQ(Sheet({{"a", "b"}, {"c"}})->LineSheet(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(SheetTableTest, AssetParsesTrimsAndIndexes) {
    SheetAsset asset;
    asset.priority = 3;
    asset.meta = "*";
    asset.separator = TableType::Separator::Tab;
    const auto sheet = asset.Table("\xC2\xB1" "1.2" "\xC2\xB1\nA\n key \t value #x\t#note\n\t\nA\n");
    EXPECT_EQ(sheet->keys, (std::vector<std::string>{"\xC2\xB1" "1.2" "\xC2\xB1", "A", "A"}));
    EXPECT_EQ(sheet->index, (std::vector<int32_t>{0, 1, 3}));
    EXPECT_EQ(sheet->table->application, Version(1, 2));
    EXPECT_EQ(Of(sheet->GroupSheet("A")), (Rows{{"key", "value #x"}}));
    EXPECT_EQ(sheet->PrioritySheet(), 3);
    EXPECT_TRUE(sheet->MetaSheet("*"));
    EXPECT_FALSE(asset.Table()->ValidSheet());  // no source text
}

}  // namespace
}  // namespace Quorvik::Engine
