/*
 * Reads typed values off either end of a row of text cells and checks what is left of the row
 * afterwards. A read removes its cell even when the text can't be converted, so a bad cell never
 * shifts the columns behind it. Failed typed reads also reset the output and log a warning, which
 * the fixture finds through its capture. The last test walks and clears whole tables, null ones
 * included.
 */
#include "Runtime/Engine/Extensions/LineExtension.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Engine/Values/EnumUtils.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {

// The value 5 is neither the position of Both in the list nor next to Right, so a reader that
// mixed up position and value would be caught.
enum class Lane : int32_t { Left = 0, Right = 1, Both = 5 };
// The specialisation has to stand in a namespace that encloses the primary template, so neither it
// nor Lane can move into the unnamed namespace below.
template <>
struct EnumNames<Lane> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<Lane> Members[] = {{Lane::Left, "Left"}, {Lane::Right, "Right"}, {Lane::Both, "Both"}};
};

namespace {

class LineExtensionTest : public ::testing::Test {
protected:
    // The main-thread queue is drained before the messages are read, so that those still waiting
    // there are counted. The whole message must match, prefix included.
    bool Logged(const std::string& text) {
        Vantor::MainThread::Drain();
        auto texts = capture.Texts();
        return std::count(texts.begin(), texts.end(), "[LineExtension]:" + text) > 0;
    }
    DevCapture capture;
};

TEST_F(LineExtensionTest, TypedTakesConsumeTheCellWhateverItHolds) {
    struct Case {
        const char* cell;
        bool flagOk;
        bool flag;
        bool numberOk;
        float number;
        const char* warning;
    };
    // One cell is read once as a flag and once as a number, and the warning may come from either
    // read. "TRUE" is a flag but no number, while " -1.5e1 " is no flag but gives -15, blanks and
    // exponent accepted. "1,5" fails both ways, as the comma is no decimal sign here.
    const Case cases[] = {
        {"", false, false, false, 0.0f, "Empty pop line"},
        {"1,5", false, false, false, 0.0f, "Error parse line <1,5>"},
        {"0", true, false, true, 0.0f, nullptr},
        {"2", true, true, true, 2.0f, nullptr},
        {"TRUE", true, true, false, 0.0f, "Error parse line <TRUE>"},
        {" -1.5e1 ", false, false, true, -15.0f, "Error parse line < -1.5e1 >"},
    };
    for (const Case& c : cases) {
        LineExtension::Line row{c.cell, "next"};
        // Starting from the opposite of the expected value proves that the read writes the output,
        // also when it fails.
        bool flag = !c.flag;
        EXPECT_EQ(LineExtension::ExtLineFirst(&row, flag), c.flagOk) << c.cell;
        EXPECT_EQ(flag, c.flag) << c.cell;
        ASSERT_EQ(row, LineExtension::Line{"next"}) << c.cell;
        LineExtension::Line again{c.cell};
        // No case expects 99, so a failed read that left the output alone would show up here.
        float number = 99.0f;
        EXPECT_EQ(LineExtension::ExtLineFirst(&again, number), c.numberOk) << c.cell;
        EXPECT_FLOAT_EQ(number, c.number) << c.cell;
        EXPECT_TRUE(again.empty());
        if (c.warning != nullptr) {
            EXPECT_TRUE(Logged(c.warning)) << c.cell;
        }
    }
}

TEST_F(LineExtensionTest, ReadersStayAlignedWithTheColumns) {
    LineExtension::Line row{"7", "", "Both", "tail", "last"};
    int32_t number = 0;
    std::string text;
    Lane lane = Lane::Left;
    EXPECT_TRUE(LineExtension::ExtLineFirst(&row, number));
    EXPECT_EQ(number, 7);
    EXPECT_FALSE(LineExtension::ExtLineFirst(&row, text));  // the empty cell is consumed
    EXPECT_TRUE(LineExtension::ExtLineFirst(&row, lane));
    EXPECT_EQ(lane, Lane::Both);
    EXPECT_TRUE(LineExtension::ExtLineLast(&row, text));
    EXPECT_EQ(text, "last");
    // A caller's own parser replaces the built-in conversion. It stores the cell's length, so
    // "tail", by now the only cell left, gives 4 and the next read finds an empty row.
    LineExtension::ExtParseLine<int32_t> length = [](const std::string& cell, int32_t& value) {
        value = static_cast<int32_t>(cell.size());
        return true;
    };
    EXPECT_TRUE(LineExtension::ExtLineLast<int32_t>(&row, length, number));
    EXPECT_EQ(number, 4);
    EXPECT_FALSE(LineExtension::ExtLineFirst(&row, number));
    EXPECT_FALSE(LineExtension::ExtLineFirst(static_cast<LineExtension::Line*>(nullptr), text));
    // An enum cell may hold the number instead of the name: "1" is read as Right.
    LineExtension::Line numbered{"1"};
    EXPECT_TRUE(LineExtension::ExtLineFirst(&numbered, lane));
    EXPECT_EQ(lane, Lane::Right);
}

TEST_F(LineExtensionTest, TablesAndRowsWalkWithTheirIndices) {
    LineExtension::Table table{{"a", "b"}, {"c"}};
    std::vector<std::string> seen;
    // Each entry is written as row, column and text, so "10c" is cell c in row 1, column 0.
    for (auto [index, row] : LineExtension::ExtLines(&table))
        for (auto [column, cell] : LineExtension::ExtLine(&row)) seen.push_back(std::to_string(index) + std::to_string(column) + cell);
    EXPECT_EQ(seen, (std::vector<std::string>{"00a", "01b", "10c"}));
    int walked = 0;
    // Adding one makes even an entry with index 0 count, so the sum stays 0 only if the loop body
    // is never entered.
    for (auto entry : LineExtension::ExtLines(nullptr)) walked += entry.first + 1;
    EXPECT_EQ(walked, 0);
    EXPECT_TRUE(LineExtension::ExtLineClear(&table[0]));
    EXPECT_TRUE(LineExtension::ExtLinesClear(&table));
    EXPECT_TRUE(table.empty());
    // Clearing a null table or row reports success, just as clearing a present one does.
    EXPECT_TRUE(LineExtension::ExtLinesClear(nullptr));
    EXPECT_TRUE(LineExtension::ExtLineClear(nullptr));
}

}  // namespace
}  // namespace Quorvik::Engine
