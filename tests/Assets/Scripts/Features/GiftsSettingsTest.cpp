/*
 * Checks the level gift table: what one row needs to parse, which row answers for a level, and
 * what an import does to the rows in force. The tests start from the fixtures' three rows; the
 * import test then puts sheets of its own over them. Outcomes are read through the static getters
 * and through the log lines the capture holds.
 */
#include "Assets/Scripts/Features/GiftsSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Engine/Sheet/SheetTable.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Engine;
using Settings::Gifts::GiftProgress;

// The flow fixtures' gifts: 40 coins on level 30 (a second row of 9 tickets for it is never
// read) and 2 tickets on level 32.
class GiftsSettingsTest : public ::testing::Test {
protected:
    DevCapture capture;
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/flow/Resources"};

    // The closing GIFTS is appended straight after `rows`, so the last row must end with a line
    // break.
    static void Import(const std::string& rows) {
        GameTests::GameScene::Asset<GiftsSettings>()->ImportSheet(*SheetTable::New(
            "Gifts", 11, std::nullopt,
            TableArray::New("GIFTS\nGIFTS-PROGRESS\n" + rows + "GIFTS\n", TableType::Separator::Comma, TableType::Warp::Line,
                            TableType::Version::PlusMinus)));
    }
    bool Logged(const std::string& text) {
        // Runs what is queued for the main thread first, so that lines posted there are in the
        // capture before it is searched.
        Vantor::MainThread::Drain();
        const auto lines = capture.Texts();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(GiftsSettingsTest, ARowParsesOnlyWholeAndGivesOneMoney) {
    MoneyTypeExtension::Currencies();
    GiftProgress row;
    EXPECT_TRUE(row.TryParse({"4", "Tickets", "3"}, "", 0));
    EXPECT_EQ(row.level, 4);
    EXPECT_EQ(row.rewardType, MoneyType::Tickets);
    EXPECT_EQ(row.rewardValue, 3);
    const CostValue reward = row.RewardValue();
    EXPECT_EQ(reward.Count(), 1);
    MoneyValue tickets;
    ASSERT_TRUE(reward.TryMoney(CurrencyValue::Type("Tickets"), tickets));
    EXPECT_EQ(tickets.Precision(), 3);
    // One fault per row: a missing amount, a level that is no number, an unknown money name, an
    // amount that is no number. All have at least two cells, which the failure message relies on.
    const std::vector<std::vector<std::string>> bad = {{"4", "Tickets"}, {"four", "Tickets", "3"}, {"4", "Gold", "3"}, {"4", "Tickets", "x"}};
    for (const auto& cells : bad) {
        GiftProgress broken;
        EXPECT_FALSE(broken.TryParse(cells, "", 0)) << cells[0] << " " << cells[1];
    }
}

TEST_F(GiftsSettingsTest, TheFirstRowOfALevelIsItsGiftAndALevelWithoutOneHasNone) {
    ASSERT_EQ(GiftsSettings::GiftsProgress().size(), 3u);
    GiftProgress row;
    ASSERT_TRUE(GiftsSettings::LevelGift(30, row));
    EXPECT_EQ(row.rewardType, MoneyType::Coins);
    EXPECT_EQ(row.rewardValue, 40);
    ASSERT_TRUE(GiftsSettings::LevelGift(32, row));
    EXPECT_EQ(row.rewardValue, 2);
    // The row still holds level 32's gift here, so the zeros show that a miss clears it.
    EXPECT_FALSE(GiftsSettings::LevelGift(31, row));
    EXPECT_EQ(row.level, 0);
    EXPECT_EQ(row.rewardValue, 0);
}

TEST_F(GiftsSettingsTest, ASheetReplacesTheRowsAndARowThatDoesNotParseIsNamedByTheImport) {
    Import("7,Hints,2\n9,Sirens,1\n");
    ASSERT_EQ(GiftsSettings::GiftsProgress().size(), 2u);
    GiftProgress row;
    ASSERT_TRUE(GiftsSettings::LevelGift(9, row));
    EXPECT_EQ(row.rewardType, MoneyType::Sirens);
    EXPECT_FALSE(GiftsSettings::LevelGift(30, row));
    EXPECT_TRUE(Logged("<IMPORT><Gifts(11)>=runtime-sheet-table-line-array")) << capture.Texts().size();

    // The bad row gives no gift; the import says so and the rows in force stay.
    Import("11,Coins,5\n12,Gold,5\n");
    // Gold is the cell that fails, and the same line is now logged as ISSUE instead of IMPORT.
    EXPECT_TRUE(Logged("<ISSUE><Gifts(11)>=runtime-sheet-table-line-array"));
    EXPECT_FALSE(GiftsSettings::LevelGift(12, row));
    EXPECT_TRUE(GiftsSettings::LevelGift(9, row));
}

}  // namespace
