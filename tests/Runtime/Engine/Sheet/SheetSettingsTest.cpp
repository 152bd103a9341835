/*
 * Checks how SheetSettings turns a sheet into fields and lists, by line, by group, by header and
 * by whole section. Pair and Block are small import targets that record what they are handed and
 * refuse marked input, so tests can see which old values are kept. A one-cell row opens a section,
 * and its text becomes the head given to the elements in it. The fixture collects log lines
 * through a listener, and tests count the messages in them. Start and Stop must be called in
 * pairs, as one test does to switch platform midway.
 */
#include "Runtime/Engine/Sheet/SheetSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Debug/Debug.h"

namespace Quorvik::Engine {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Takes the first two cells of a row; refuses a row whose first cell is "bad". "keep" leaves its
// second cell behind.
struct Pair : SheetSettings::IImportLine {
    std::string key, value, head;
    int32_t iter = -1;
    std::vector<std::string> seen;
    bool TryParse(SheetSettings::ImportLine& import) override {
        // Recorded before the refusal check, so a test can see what arrived even when the row is
        // refused.
        seen = import.line;
        head = import.head;
        iter = import.iter;
        if (import.line.empty() || import.line[0] == "bad") return false;
        key = import.line[0];
        value = import.line.size() > 1 ? import.line[1] : "";
        // The cells used are erased from the line, and what remains is what the leftover warning
        // is about. "keep" takes one cell instead of two, and the minimum guards a row with a
        // single cell.
        const size_t taken = key == "keep" ? 1 : std::min<size_t>(2, import.line.size());
        import.line.erase(import.line.begin(), import.line.begin() + static_cast<std::ptrdiff_t>(taken));
        return true;
    }
};

// Counts a section's rows; refuses the section named "X".
struct Block : SheetSettings::IImportTable {
    std::string head;
    size_t rows = 0;
    bool TryParse(SheetSettings::ImportTable& import) override {
        head = import.head;
        if (head == "X") return false;
        // Counted before the table is cleared, which marks the rows as used.
        rows = import.table.size();
        import.table.clear();
        return true;
    }
};

Pair Old(const std::string& key) {
    Pair p;
    p.key = key;
    return p;
}

std::vector<std::string> Keys(const std::vector<Pair>& list) {
    std::vector<std::string> keys;
    for (const auto& p : list) keys.push_back(p.key);
    return keys;
}

std::shared_ptr<SheetTable> Sheet(const Rows& rows) {
    TableArray table;
    for (const auto& row : rows) table.push_back(row);
    return SheetTable::New("S", 1, std::nullopt, table);
}

// Adds nothing, so the tests see the behaviour of the base class.
class Settings : public SheetSettings {};

class SheetSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Start(App::AppPlatform(true, false, true, false)); }
    void TearDown() override { Stop(); }
    // The platform has to be set before Dev launches with it. The listener is added last, so
    // messages from the launch itself are not collected.
    void Start(const App::AppPlatform& platform) {
        Vantor::MainThread::Bind();
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        App::SetPlatform(platform);
        ASSERT_TRUE(Dev::Launch(App::Platform(), App::Options()));
        listener = Vantor::Debug::AddThreaded(
            [this](const std::string& text, const std::string&, Vantor::LogType) { lines.push_back(text); });
    }
    void Stop() {
        // Removed first, because the listener writes into this fixture and must not be called once
        // it is gone.
        Vantor::Debug::RemoveThreaded(listener);
        Dev::Shutdown();
        Vantor::MainThread::Drain();
        App::SetPlatform(App::AppPlatform());
        Vantor::Debug::SetConsoleWriter(nullptr);
    }
    size_t Count(const std::string& text) const {
        size_t n = 0;
        // Counts the log entries that contain the text, not the occurrences within an entry.
        for (const auto& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    Settings settings;
    uint64_t listener = 0;
    std::vector<std::string> lines;
};

TEST_F(SheetSettingsTest, ListsKeepOldElementsWhereARowIsRefused) {
    const auto sheet = Sheet({{"r1", "1"}, {"bad", "2"}, {"A"}, {"r3", "3"}});
    struct Case {
        std::vector<std::string> old;
        std::vector<std::string> expected;
    };
    // The refused row is at position 1. With three old elements o1 fills its place; with one or
    // none the row is dropped and the list becomes shorter.
    const std::vector<Case> cases = {
        {{"o0", "o1", "o2"}, {"r1", "o1", "r3"}},
        {{"o0"}, {"r1", "r3"}},  // the refused row has no old element to keep
        {{}, {"r1", "r3"}},
    };
    for (const auto& c : cases) {
        std::vector<Pair> list;
        for (const auto& key : c.old) list.push_back(Old(key));
        settings.ImportAsLine(*sheet, list);
        EXPECT_EQ(Keys(list), c.expected);
    }
    std::vector<Pair> list;
    settings.ImportAsLine(*sheet, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].head, "A");
    // The row index restarts in each section, so r3 has index 0 under the head "A".
    EXPECT_EQ(list[1].iter, 0);
    // Three cases and one further import make four runs, each refusing the bad row once.
    EXPECT_EQ(Count(">: Check parse table line <Pair>"), 4u);
    EXPECT_EQ(Count(">: Complete import array <Pair>"), 4u);
}

TEST_F(SheetSettingsTest, ASingleValueReadsTheWholeSheetAsOneLine) {
    Pair field = Old("old");
    settings.ImportAsLine(*Sheet({{"a", "b"}, {"c"}}), field);
    // The cells of both rows are joined into one line, so the one-cell row "c" is plain data here
    // and no head.
    EXPECT_EQ(field.seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(field.head, "");
    EXPECT_EQ(field.iter, 0);
    EXPECT_EQ(field.key, "a");
    field = Old("old");
    settings.ImportAsLine(*Sheet({{"bad", "b"}}), field);
    EXPECT_EQ(field.key, "old");
    // The refused import counts as complete as well; it just leaves the old value in the field.
    EXPECT_EQ(Count("<>: Complete import field <Pair>"), 2u);
}

TEST_F(SheetSettingsTest, MissingGroupsChangeNothing) {
    // A group is the run of rows between two rows holding its name, here the single row with "k"
    // and "v".
    const auto sheet = Sheet({{"G"}, {"k", "v"}, {"G"}});
    Pair field = Old("old");
    settings.ImportAsLineGroup(*sheet, "H", field);
    EXPECT_EQ(field.key, "old");
    EXPECT_EQ(Count("<>: Check import field <Pair>"), 1u);
    std::vector<Pair> list = {Old("o0")};
    settings.ImportAsLineHeader(*sheet, "H", list);
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"o0"}));
    EXPECT_EQ(Count("<>: Check import array <Pair>"), 1u);
    settings.ImportAsLineGroup(*sheet, "G", field);
    EXPECT_EQ(field.key, "k");
}

TEST_F(SheetSettingsTest, SectionsAsElements) {
    const auto sheet = Sheet({{"p", "q"}, {"X"}, {"x", "1"}, {"B"}, {"b", "1"}, {"b", "2"}});
    Block kept;
    kept.head = "old";
    // Two old elements cover the first two sections; "B" is the third and is appended.
    std::vector<Block> list(2, kept);
    settings.ImportAsTable(*sheet, list);
    ASSERT_EQ(list.size(), 3u);
    // Rows ahead of the first one-cell row form a section of their own with an empty head.
    EXPECT_EQ(list[0].head, "");
    EXPECT_EQ(list[1].head, "old");  // "X" refused: the old element in its place
    EXPECT_EQ(list[2].head, "B");
    EXPECT_EQ(list[2].rows, 2u);
    Block field;
    settings.ImportAsTableGroup(*Sheet({{"G"}, {"a", "1"}, {"c", "2"}, {"G"}}), "G", field);
    EXPECT_EQ(field.rows, 2u);
    EXPECT_EQ(Count(">: Check parse table table <Block>"), 1u);
}

TEST_F(SheetSettingsTest, LeftoverAndEmptyWarningsOnlyInTheAuthoringTool) {
    const auto sheet = Sheet({{"keep", "rest"}});
    for (const bool editor : {false, true}) {
        SCOPED_TRACE(editor);
        // The platform is fixed at launch, so each round shuts down and starts anew, with the log
        // emptied in between. TearDown stops the last round.
        Stop();
        lines.clear();
        Start(App::AppPlatform(true, editor, true, false));
        Pair field;
        settings.ImportAsLine(*sheet, field);
        EXPECT_EQ(field.key, "keep");  // still imported
        EXPECT_EQ(Count(">: End pop non-empty line <Pair>"), editor ? 1u : 0u);
        // A cell of blanks counts as empty too, so this line holds nothing to import.
        std::vector<std::string> empty = {" ", ""};
        Pair item;
        SheetSettings::ImportAsLine(empty, settings, "", 0, item);
        EXPECT_EQ(Count(">: Begin pop empty line <Pair>"), editor ? 1u : 0u);
    }
}

TEST_F(SheetSettingsTest, TheBaseIsFoundByNameOnly) {
    std::string type = "x";
    EXPECT_FALSE(settings.SettingsType(type));
    // The output is overwritten with the object's own name even though the call returns false.
    EXPECT_EQ(type, settings.name());
}

}  // namespace
}  // namespace Quorvik::Engine
