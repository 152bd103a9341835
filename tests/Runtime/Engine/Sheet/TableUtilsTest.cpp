#include "Runtime/Engine/Sheet/TableUtils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Quorvik::Engine {
namespace {

// Expected texts come from Python's json.dumps with compact separators (make_table_json.py).
TEST(TableUtilsTest, WritesWhatPythonWritesAndReadsItBack) {
    std::ifstream in(std::string(TREVALO_FIXTURES) + "/sheets/table_json.json");
    ASSERT_TRUE(in) << "fixture missing";
    std::stringstream text;
    text << in.rdbuf();
    const auto cases = nlohmann::json::parse(text.str());
    ASSERT_GE(cases.size(), 10u);
    for (const auto& c : cases) {
        const auto rows = c.at("rows").get<TableUtils::Rows>();
        const auto expected = c.at("json").get<std::string>();
        EXPECT_EQ(TableUtils::ToJson(rows), expected);
        const auto back = TableUtils::FromJson(expected);
        ASSERT_TRUE(back.has_value()) << expected;
        EXPECT_EQ(*back, rows) << expected;
    }
}

TEST(TableUtilsTest, ReadingKeepsOnlyArraysOfStrings) {
    const auto rows = TableUtils::FromJson(R"([["1",2,null,"x"],"y",[true]])");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, (TableUtils::Rows{{"1", "x"}, {}}));
    const auto nested = TableUtils::FromJson(R"([[["a"],{"b":"c"},"d"]])");
    ASSERT_TRUE(nested.has_value());
    EXPECT_EQ(*nested, (TableUtils::Rows{{"d"}}));
    for (const char* text : {"{}", "\"abc\"", "", "[[\"a\"", "12", "null"}) {
        EXPECT_FALSE(TableUtils::FromJson(text).has_value()) << text;
    }
    EXPECT_EQ(TableUtils::ToJson(nullptr), "");
}

}  // namespace
}  // namespace Quorvik::Engine
