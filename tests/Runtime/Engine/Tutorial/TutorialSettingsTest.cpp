/*
 * Checks how sheet rows turn into tutorial rows and how the settings asset picks the step to run
 * next. Row parses one line on its own, while Imported takes the freshly loaded asset from Shipped
 * and feeds it a fake sheet, so the sequence tests run on known rows. The last test walks the
 * shipped rows as they are. The asset comes from a process-wide resource cache, which is why it is
 * reloaded before an import changes it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Engine/Tutorial/TutorialSettings.h"
#include "Vantor/Resources/Resources.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Setting/FakeSheet.h"

namespace Quorvik::Engine {
namespace {

using Line = SettingValue::Line;
using Raws = ISettingSheet::Raws;
using Newbie = TutorialSettings::SequenceNewbie;

// TryParse is expected to succeed even for a line it can't read. Such a row is kept with step 0
// and an empty action, so callers tell it apart by its step and not by the result.
Newbie Row(const Line& line, const std::string& head = "") {
    Newbie row;
    EXPECT_TRUE(row.TryParse(line, head, 0));
    return row;
}

// The shipped asset, loaded afresh (its name decides the group of the ordinary sheet import).
std::shared_ptr<TutorialSettings> Shipped() {
    TutorialSettings::RegisterTypes();
    Vantor::Resources::SetRoot(std::string(TREVALO_SOURCE_DIR) + "/Assets/Resources");
    // Emptying the cache makes the load below build a new asset, so rows that an earlier test
    // imported into the old one don't show up here.
    Vantor::Resources::UnloadAll();
    auto asset = Vantor::Resources::Load<TutorialSettings>("Settings/TutorialSettings");
    EXPECT_TRUE(asset);
    return asset;
}

// A settings asset whose tutorial tabs hold the given rows.
std::shared_ptr<TutorialSettings> Imported(const Raws& newbie, const Raws& feature = {}, const Raws& guis = {}) {
    auto asset = Shipped();
    SettingTests::FakeSheet sheet("Sheets", 1, {{"top", {{"x"}}}});
    auto group = sheet.Group("TUTORIAL", {{"all", {{"x"}}}});
    // An empty argument leaves the tab out of the sheet altogether instead of adding a tab without
    // rows.
    if (!newbie.empty()) group->Group("TUTORIAL-NEWBIE", newbie);
    if (!feature.empty()) group->Group("TUTORIAL-FEATURE", feature);
    if (!guis.empty()) group->Group("TUTORIAL-GUI", guis);
    asset->ImportSheet(sheet);
    return asset;
}

TEST(TutorialSettingsTest, RowsParseAsATable) {
    struct Case {
        Line line;
        int32_t step;
        std::string action;
        std::vector<std::string> keys;
        std::vector<std::string> values;
    };
    // Cells from the third on hold one "key:value" per text line, trimmed and split at the first
    // colon, so "element:Panel:Button" gives the key "element" and the value "Panel:Button". A
    // text line without a colon is dropped and a repeated key is kept twice. A step that is no
    // number, or a row of one cell, clears the row but keeps its head.
    const Case cases[] = {
        {{"4", "WaitTime", "float:2"}, 4, "WaitTime", {"float"}, {"2"}},
        {{" 7 ", "ShowPopup", "element:Panel:Button\nbool:1"}, 7, "ShowPopup", {"element", "bool"}, {"Panel:Button", "1"}},
        {{"3", "X", "  key \t:  value \r\r\nno colon\n"}, 3, "X", {"key"}, {"value"}},
        {{"2", "X", "a:1", "a:2"}, 2, "X", {"a", "a"}, {"1", "2"}},
        {{"one", "WaitTime", "float:2"}, 0, "", {}, {}},
        {{"5"}, 0, "", {}, {}},
    };
    for (const Case& c : cases) {
        const Newbie row = Row(c.line, "intro");
        EXPECT_EQ(row.step, c.step) << c.line[0];
        EXPECT_EQ(row.action, c.action) << c.line[0];
        EXPECT_EQ(row.keys, c.keys) << c.line[0];
        EXPECT_EQ(row.values, c.values) << c.line[0];
        EXPECT_EQ(row.head, "intro");
    }
    // With a repeated key the first value wins, and a missing key reads as an empty text.
    EXPECT_EQ(Row({"2", "X", "a:1", "a:2"}).Item("a"), "1");
    EXPECT_EQ(Row({"2", "X", "a:1"}).Item("b"), "");
}

TEST(TutorialSettingsTest, TextFormsNameTheirKind) {
    EXPECT_EQ(Row({"3", "WaitTime", "float:1.5"}, "intro").Text(), "<SequenceNewbie>:<3:intro:WaitTime:[(float|1.5)]>");
    TutorialSettings::SequenceFeature feature;
    feature.TryParse({"1", "Go"}, "", 0);
    // The empty head still takes its place, hence the two colons in a row.
    EXPECT_EQ(feature.Text(), "<SequenceFeature>:<1::Go:[]>");
}

TEST(TutorialSettingsTest, GuiRowsListEveryLineAndRefuseShortRows) {
    TutorialSettings::GUI gui;
    ASSERT_TRUE(gui.TryParse({"GUIScreenMap", "ButtonPlay\nPanel:ButtonShop\n\n"}, "", 0));
    EXPECT_EQ(gui.Action(), "GUIScreenMap");
    // The action itself comes first, then the second cell split at its line breaks with empty
    // pieces kept: the trailing "\n\n" yields the last two entries.
    EXPECT_EQ(gui.Elements(), (std::vector<std::string>{"GUIScreenMap", "ButtonPlay", "Panel:ButtonShop", "", ""}));
    // Unlike the sequence rows, a GUI row reports failure when its second cell is missing or its
    // name is empty.
    EXPECT_FALSE(TutorialSettings::GUI().TryParse({"GUIScreenMap"}, "", 0));
    EXPECT_FALSE(TutorialSettings::GUI().TryParse({"", "Button"}, "", 0));
}

TEST(TutorialSettingsTest, SheetImportFillsTheTabsAndWarnsOncePerDuplicatePair) {
    DevCapture capture;
    auto asset = Imported({{"intro", {{"1", "A"}, {"5", "B"}, {"5", "C"}}}, {"other", {{"5", "D"}, {"bad", "E"}}}},
                          {{"", {{"1", "F", "feature:garage"}}}}, {{"", {{"GUIScreenMap", "ButtonPlay"}}}});
    Vantor::MainThread::Drain();
    ASSERT_EQ(asset->CountNewbie(), 5);
    EXPECT_EQ(asset->ValueNewbie()[3].head, "other");
    // The row with the unreadable step is still counted and stored, as step 0.
    EXPECT_EQ(asset->ValueNewbie()[4].step, 0);
    EXPECT_EQ(asset->CountFeatures(), 1);
    const TutorialSettings::GUI* gui = nullptr;
    ASSERT_TRUE(asset->TryGui("GUIScreenMap", gui));
    EXPECT_EQ(gui->Elements().size(), 2u);
    // Names must match in full; a prefix of a stored name finds nothing.
    EXPECT_FALSE(asset->TryGui("GUIScreen", gui));
    const auto texts = capture.Texts();
    // Three rows share step 5, two of them under "intro" and one under "other". They form the
    // pairs B-C, B-D and C-D, so there are three warnings, and heads don't separate duplicates.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("Find duplicates step = 5") != std::string::npos; }),
              3);
}

TEST(TutorialSettingsTest, SequenceRules) {
    auto asset = Imported({{"intro", {{"2", "A", "checkpoint:two"}, {"1", "B"}, {"3", "C"}}},
                           {"game", {{"7", "D"}, {"9", "E"}, {"x", "bad"}}}});
    // No stored checkpoint: row 1, even though a row without the parameter comes first.
    Tutorial::Step start = asset->StepTutorial(nullptr);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->Step(), 1);
    const std::string two = "two", none = "none";
    // A stored checkpoint selects the row whose "checkpoint" parameter has that value; a name no
    // row carries falls back to step 1.
    EXPECT_EQ(asset->StepTutorial(&two)->Step(), 2);
    EXPECT_EQ(asset->StepTutorial(&none)->Step(), 1);
    EXPECT_TRUE(asset->TrySequenceValid(start));
    Tutorial::Step next;
    ASSERT_TRUE(asset->TrySequenceNext(start, next));
    // The successor is found by number, not by position: row 2 stands before row 1 in the sheet.
    EXPECT_EQ(next->Step(), 2);
    // From a valid 7 with no 8 it ends.
    auto seven = std::make_shared<Newbie>(Row({"7", "D"}, "game"));
    // This row is a new object, so it counts as valid by its content. Had it not matched, the
    // search would have restarted at the lowest step of "game", as it does for the edited row
    // below.
    EXPECT_FALSE(asset->TrySequenceNext(seven, next));
    // From an edited row: its head's lowest.
    auto edited = std::make_shared<Newbie>(Row({"9", "E", "float:1"}, "game"));
    // The extra parameter is enough to make the row differ from the imported 9.
    EXPECT_FALSE(asset->TrySequenceValid(edited));
    ASSERT_TRUE(asset->TrySequenceNext(edited, next));
    // The unreadable row of "game" has step 0 and is passed over, otherwise it would be the
    // lowest.
    EXPECT_EQ(next->Step(), 7);
    // An edited row of an unknown head restarts at 1.
    auto stray = std::make_shared<Newbie>(Row({"9", "E"}, "gone"));
    ASSERT_TRUE(asset->TrySequenceNext(stray, next));
    EXPECT_EQ(next->Step(), 1);
    // A jump to 2 crosses heads; a jump to a missing number fails.
    auto nine = std::make_shared<Newbie>(Row({"9", "E"}, "game"));
    ASSERT_TRUE(asset->TrySequenceWarp(nine, 2, next));
    EXPECT_EQ(next->Step(), 2);
    EXPECT_EQ(next->Head(), "intro");
    EXPECT_FALSE(asset->TrySequenceWarp(nine, 4, next));
    // A row that did not parse is never started, continued or valid.
    auto zero = std::make_shared<Newbie>(Row({"x", "bad"}, "game"));
    // The import holds a row with the same content, yet step 0 rules it out.
    EXPECT_FALSE(asset->TrySequenceValid(zero));
    // A feature row is not looked up in the newbie list.
    auto feature = std::make_shared<TutorialSettings::SequenceFeature>();
    feature->TryParse({"1", "B"}, "intro", 0);
    // Step, action and head equal those of an imported newbie row, so only the kind of row makes
    // the difference.
    EXPECT_FALSE(asset->TrySequenceValid(feature));
    EXPECT_FALSE(asset->TrySequenceNext(nullptr, next));
    EXPECT_FALSE(asset->StepFeature(nullptr));
}

TEST(TutorialSettingsTest, ShippedSheetGreetsOnTheGameScreenAndEndsWithThePass) {
    auto asset = Shipped();
    ASSERT_TRUE(asset);
    const auto& rows = asset->ValueNewbie();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().action, "WaitGame");
    EXPECT_EQ(rows.front().Item("name"), "GUIScreenGame");
    EXPECT_EQ(rows.back().action, "PassIntroduction");
    const auto has = [&rows](const std::string& action, const std::string& key, const std::string& value) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const auto& row) { return row.action == action && row.Item(key) == value; });
    };
    EXPECT_TRUE(has("ShowAvatar", "avatar", "Avatar"));
    EXPECT_TRUE(has("ShowBubble", "locale", "tutorial_intro_welcome"));
    EXPECT_TRUE(has("WaitTapScreen", "", ""));
    EXPECT_TRUE(has("WaitShowPopup", "name", "GUIPopupVictoryBoardNew"));
    // The steps run 1, 2, ... to the pass.
    Tutorial::Step step = asset->StepTutorial(nullptr);
    int32_t count = 1;
    // The walk starts at step 1 and goes up by one until no successor exists. Reaching as many
    // steps as there are rows proves that the numbers have no gap, no duplicate and no unreadable
    // entry.
    for (Tutorial::Step next; asset->TrySequenceNext(step, next); step = next) ++count;
    EXPECT_EQ(count, asset->CountNewbie());
    EXPECT_EQ(step->Action(), "PassIntroduction");
    Vantor::Resources::UnloadAll();
}

}  // namespace
}  // namespace Quorvik::Engine
