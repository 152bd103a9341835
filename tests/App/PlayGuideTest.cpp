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

}  // namespace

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
