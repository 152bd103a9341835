#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "App/Trevalo/PlayInput.h"
#include "App/Trevalo/PlayVerbs.h"
#include "App/Trevalo/Scenes.h"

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

}  // namespace Trevalo
