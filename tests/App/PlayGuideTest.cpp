#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/PlayInput.h"
#include "App/Trevalo/PlayVerbs.h"
#include "App/Trevalo/Scenes.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// The verb a command's usage starts with; a tap has no word of its own.
std::string VerbOf(const std::string& usage) {
    if (usage == PlayInput::Commands.front().usage) return usage;
    return usage.substr(0, usage.find(' '));
}

// Each row of the guide's verb tables (headed "| Verb |"; "| `buy ID` | ... |"), by its verb:
// the row counts.
std::map<std::string, int> GuideRows(const std::string& text) {
    std::map<std::string, int> rows;
    std::istringstream lines(text);
    bool verbs = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("|", 0) != 0) verbs = false;
        if (line.rfind("| Verb |", 0) == 0) verbs = true;
        if (!verbs || line.rfind("| `", 0) != 0) continue;
        const std::size_t end = line.find('`', 3);
        if (end == std::string::npos) continue;
        ++rows[VerbOf(line.substr(3, end - 3))];
    }
    return rows;
}

std::string SourceText(const std::string& name) {
    std::ifstream file(std::string(TREVALO_SOURCE_DIR) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// Without --data play keeps its profile where the device keeps the user's data: the README's
// start and the guide's option row say that folder, not a `data` beside the program.
TEST(PlayGuideTest, TheGuidesNameTheDefaultDataFolder) {
    const std::string readme = SourceText("README.md");
    const std::size_t mention = readme.find("(`--data DIR`, default ");
    ASSERT_NE(mention, std::string::npos) << "README.md names no default of --data";
    const std::string guide = SourceText(std::string(PlayInput::Guide));
    const std::size_t row = guide.find("| `--data DIR` |");
    ASSERT_NE(row, std::string::npos) << PlayInput::Guide << " has no --data row";
    const struct {
        std::string name;
        std::string text;
    } texts[] = {{"README.md", readme.substr(mention, readme.find(')', mention) - mention)},
                 {std::string(PlayInput::Guide), guide.substr(row, guide.find('\n', row) - row)}};
    for (const auto& [name, text] : texts) {
        EXPECT_NE(text.find("`$XDG_DATA_HOME/trevalo`"), std::string::npos) << name << ": " << text;
        EXPECT_NE(text.find("`~/.local/share/trevalo`"), std::string::npos) << name << ": " << text;
        EXPECT_EQ(text.find("default `data`"), std::string::npos) << name << ": " << text;
    }
}

// The play guide has one row for every command play reads and every verb a feature registers,
// and no row for a verb that does not exist.
TEST(PlayGuideTest, EveryCommandHasOneRowAndEveryRowACommand) {
    std::ifstream file(std::string(TREVALO_SOURCE_DIR) + "/" + std::string(PlayInput::Guide));
    ASSERT_TRUE(file) << PlayInput::Guide;
    std::ostringstream text;
    text << file.rdbuf();
    const std::map<std::string, int> rows = GuideRows(text.str());

    std::vector<std::string> commands;
    for (const PlayInput::Own& own : PlayInput::Commands) commands.push_back(VerbOf(std::string(own.usage)));
    PlayVerbs::RegisterAll();
    for (const std::string& verb : PlayVerbs::Names()) commands.push_back(verb);
    PlayVerbs::Clear();
    Scenes::ClearManagers();
    ASSERT_GT(commands.size(), PlayInput::Commands.size());

    std::map<std::string, int> known;
    for (const std::string& verb : commands) {
        ++known[verb];
        const auto row = rows.find(verb);
        EXPECT_EQ(row == rows.end() ? 0 : row->second, 1) << "rows for `" << verb << "` in " << PlayInput::Guide;
    }
    for (const auto& [verb, count] : rows) EXPECT_EQ(known.count(verb), 1u) << "a row for no command: `" << verb << "`";
}

// Each option of play's synopsis in the help has a line of its own saying what it does.
TEST(PlayGuideTest, EveryPlayOptionHasItsOwnLineInTheHelp) {
    const std::string usage = Options::Usage();
    const std::size_t synopsis = usage.find("trevalo play ");
    ASSERT_NE(synopsis, std::string::npos) << usage;
    std::istringstream words(usage.substr(synopsis, usage.find('\n', synopsis) - synopsis));
    std::vector<std::string> options;
    for (std::string word; words >> word;)
        if (word.rfind("[--", 0) == 0) options.push_back(word.substr(1, word.find_first_of(" ]") - 1));
    ASSERT_GE(options.size(), 5u) << usage;
    for (const std::string& option : options) {
        bool explained = false;
        std::istringstream lines(usage);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t text = line.find_first_not_of(' ');
            explained = explained || (text != std::string::npos && line.compare(text, option.size() + 1, option + " ") == 0);
        }
        EXPECT_TRUE(explained) << "no line of its own for " << option << " in\n" << usage;
    }
}

namespace {

class PlayGuideRunTest : public OfflineRun {
protected:
    // The commands of the guide's list that ends at `last`: "`a`, `b`, `last`", read backwards
    // while each is joined to the next by a comma alone.
    static std::vector<std::string> ListEndingAt(const std::string& guide, const std::string& last) {
        std::string text;
        for (char c : guide) {
            if (c == '\n') c = ' ';
            if (c != ' ' || text.empty() || text.back() != ' ') text += c;
        }
        std::vector<std::string> list;
        std::size_t at = text.find("`" + last + "`");
        if (at == std::string::npos) return list;
        list.push_back(last);
        while (at >= 3 && text.compare(at - 3, 3, "`, ") == 0) {
            const std::size_t open = text.rfind('`', at - 4);
            if (open == std::string::npos) break;
            list.insert(list.begin(), text.substr(open + 1, at - 4 - open));
            at = open;
        }
        return list;
    }
};

}  // namespace

// The guide's way to keep coins for the next run, typed as it stands: every step is pressed and
// the next run's save holds the 5000 more.
TEST_F(PlayGuideRunTest, TheSaveUserSequenceAsWrittenKeepsTheCoins) {
    const std::string guide = SourceText(std::string(PlayInput::Guide));
    const std::size_t paragraph = guide.find("\n- Developer menu:");
    ASSERT_NE(paragraph, std::string::npos) << PlayInput::Guide << " has no developer menu paragraph";
    const std::vector<std::string> steps = ListEndingAt(guide.substr(paragraph), "menu Save User");
    ASSERT_FALSE(steps.empty()) << PlayInput::Guide << " names no `menu Save User` in its developer menu paragraph";
    std::string script;
    for (const std::string& step : steps) script += step + "\n";
    RunPlay("quit\n", 1);
    const int32_t before = Coins();
    ASSERT_GE(before, 0);
    const std::string out = RunPlay(script + "quit\n", 1).out;
    EXPECT_EQ(out.find("No button on the developer menu's screen"), std::string::npos) << script << out;
    EXPECT_EQ(Coins(), before + 5000) << script << out;
}

}  // namespace Trevalo
