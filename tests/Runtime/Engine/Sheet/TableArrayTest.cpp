#include "Runtime/Engine/Sheet/TableArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/Sheet/TableType.h"

namespace Quorvik::Engine {
namespace {

using Rows = std::vector<std::vector<std::string>>;
const std::string PM = "\xC2\xB1";  // the version mark

struct ParseCase {
    std::string text;
    char separator;
    char warp;
    Rows rows;
};

TEST(TableArrayTest, ParsesTheGrammar) {
    const std::vector<ParseCase> cases = {
        {"a,b\nc", ',', '\n', {{"a", "b"}, {"c"}}},
        {"a,b\n", ',', '\n', {{"a", "b"}}},
        {"a,b,\nc,", ',', '\n', {{"a", "b", ""}, {"c"}}},
        {"a\n\nb", ',', '\n', {{"a"}, {""}, {"b"}}},
        {"\"x,y\",z", ',', '\n', {{"x,y", "z"}}},
        {"\"say \"\"hi\"\"\"", ',', '\n', {{"say \"hi\""}}},
        {"ab\"c,d\"e", ',', '\n', {{"abc,de"}}},
        {"a\"\"b", ',', '\n', {{"ab"}}},
        {"\"a\nb\",c", ',', '\n', {{"a\nb", "c"}}},
        {"a\r\nb\r\n", ',', '\n', {{"a"}, {"b"}}},
        {"\"a\rb\"", ',', '\n', {{"a\rb"}}},
        {"a\x01" "b\xC2\x85" "c", ',', '\n', {{"abc"}}},  // control characters, one and two bytes
        {"1,2,3;4,5,6", ',', ';', {{"1", "2", "3"}, {"4", "5", "6"}}},
        {"a;b;c", ';', ';', {{"a"}, {"b"}, {"c"}}},
        {"a\tb\nc\td", '\t', '\n', {{"a", "b"}, {"c", "d"}}},
        {"\"open,quote\nrest", ',', '\n', {{"open,quote\nrest"}}},
        {"x,\"\"", ',', '\n', {{"x"}}},
        {"", ',', '\n', {}},
        {PM + "1.4.0" + PM + "\nk,v", ',', '\n', {{PM + "1.4.0" + PM}, {"k", "v"}}},
    };
    for (const auto& c : cases) {
        const TableArray table = TableArray::New(c.text, c.separator, c.warp, PM);
        EXPECT_EQ(static_cast<const Rows&>(table), c.rows) << c.text;
    }
}

TEST(TableArrayTest, EnumerationsPickTheirCharacters) {
    EXPECT_EQ(TableType::ExtToChar(TableType::Separator::Comma), ',');
    EXPECT_EQ(TableType::ExtToChar(TableType::Separator::Tab), '\t');
    EXPECT_EQ(TableType::ExtToChar(TableType::Separator::Colon), ';');
    EXPECT_EQ(TableType::ExtToChar(static_cast<TableType::Separator>(7)), ',');
    EXPECT_EQ(TableType::ExtToChar(TableType::Warp::Line), '\n');
    EXPECT_EQ(TableType::ExtToChar(TableType::Warp::Colon), ';');
    EXPECT_EQ(TableType::ExtToChar(static_cast<TableType::Warp>(5)), '\n');
    EXPECT_EQ(TableType::ExtToChar(TableType::Version::PlusMinus), PM);
    const TableArray table =
        TableArray::New("1;2\n3", TableType::Separator::Colon, TableType::Warp::Line, TableType::Version::PlusMinus);
    EXPECT_EQ(static_cast<const Rows&>(table), (Rows{{"1", "2"}, {"3"}}));
}

TEST(TableArrayTest, VersionMarks) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {PM + "1.4.0" + PM + "\nk,v", "1.4.0"},
        {"x " + PM + " 2 . +3 " + PM, "2.3"},
        {PM + "1.2.3.4" + PM, "1.2.3.4"},
        {PM + "1.4", "0.0"},
        {PM + "abc" + PM, "0.0"},
        {PM + "1" + PM, "0.0"},
        {PM + "1.2.3.4.5" + PM, "0.0"},
        {PM + "-1.2" + PM, "0.0"},
        {"no mark", "0.0"},
        {"   ", "0.0"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(TableType::Application(PM, text).ToString(), expected) << text;
        EXPECT_EQ(TableArray::New(text, ',', '\n', PM).application->ToString(), expected) << text;
    }
    EXPECT_FALSE(TableArray::Empty().application.has_value());
}

TEST(TableArrayTest, ComparesTableWithAppVersion) {
    struct CompareCase {
        std::string content;
        std::string app;
        bool update;
        std::string status;
    };
    const std::vector<CompareCase> cases = {
        {PM + "1.4" + PM, "1.3.9", false, "status<skip> table<1.4> app<1.3.9>"},
        {PM + "1.4" + PM, "1.4", true, "status<update> table<1.4> app<1.4>"},
        {PM + "1.2.0" + PM, "1.2", false, "status<skip> table<1.2.0> app<1.2>"},
        {PM + "1.2" + PM, "1.2.0", true, "status<update> table<1.2> app<1.2.0>"},
        {PM + "abc" + PM + "\nk,v", "1.0", true, "status<update>"},
        {"only " + PM + " one", "1.0", true, "status<update>"},
        {" \n\t", "1.0", false, "status<skip>"},
        {"", "1.0", false, "status<skip>"},
        {PM + "1.4" + PM, "dev", true, "status<update> table<1.4>"},
    };
    for (const auto& c : cases) {
        const auto [update, status] = TableType::Compare(PM, c.content, c.app);
        EXPECT_EQ(update, c.update) << c.content << " / " << c.app;
        EXPECT_EQ(status, c.status) << c.content << " / " << c.app;
    }
    const auto refused = TableType::Compare([] { return false; }, [] { return Version(1, 0); }, "1.0");
    EXPECT_EQ(refused, std::make_pair(false, std::string("status<skip>")));
}

TEST(TableArrayTest, TrimmingDropsNotesAndBlankCells) {
    TableArray table;
    table.application = Version(1, 2);
    table.push_back({"  x  ", "#note", "", " #y"});
    table.push_back({"#a", "#b"});
    table.push_back({" \t ", "\xC2\xA0"});  // blanks, one of them a no-break space
    table.push_back({"a", "", "c"});
    const TableArray trimmed = table.ToTrimTable();
    EXPECT_EQ(static_cast<const Rows&>(trimmed), (Rows{{"x", "#y"}, {"a", "c"}}));
    EXPECT_EQ(trimmed.application, Version(1, 2));
    EXPECT_EQ(static_cast<const Rows&>(table.CopyTable(1, 2)), (Rows{{"#a", "#b"}, {" \t ", "\xC2\xA0"}}));
    EXPECT_TRUE(table.ValidTable());
    EXPECT_FALSE(TableArray().ValidTable());
}

}  // namespace
}  // namespace Quorvik::Engine
