/*
 * Runs LevelCommand::Encode on level tables held in files and checks the returned code, the output
 * stream and the error stream. The fixture gives each test a scratch folder; a test usually puts a
 * table there with Write, passes the path to Encode and compares the Outcome. An accepted table
 * must decode through BuilderSettings::TryRows to the rows it was written from, while a refused
 * one must give code 1 and an error naming its path. The last test uses no scratch folder and
 * reads the presets and their tables under TREVALO_ASSETS_DIR instead.
 */
#include "App/Trevalo/LevelCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"

namespace Trevalo {
namespace {

// Keeps the two streams apart, so a test can tell that a refusal leaves the output empty and that
// a success reports no error.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class LevelCommandTest : public ::testing::Test {
protected:
    // The process id and the test name keep folders distinct when tests run in parallel processes.
    // GoogleTest sets the current test before it constructs the fixture, so the name is available
    // to this initializer.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("level-encode-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Binary mode stores the text byte for byte. The temporary stream closes at the end of its
    // statement, so the file is complete before the path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static Outcome Encode(const std::string& path) {
        std::ostringstream out, err;
        const int code = LevelCommand::Encode(path, out, err);
        return {code, out.str(), err.str()};
    }
};

TEST_F(LevelCommandTest, TableBecomesTheCodeItDecodesFrom) {
    const auto path = Write("level.json", R"([["env:Road|V obj:CarS|Up|F", "env:Grass"], ["env:Road|V"]])");
    const Outcome run = Encode(path);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Stops the test here on empty output, since back() and size() - 1 below both need at least
    // one character.
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '\n');
    BuilderSettings::Rows rows;
    // The code is printed with a closing newline, which is cut off before decoding. The two rows
    // differ in length, so the comparison also shows that the short row is not padded.
    ASSERT_TRUE(BuilderSettings::TryRows(run.out.substr(0, run.out.size() - 1), rows));
    EXPECT_EQ(rows, (BuilderSettings::Rows{{"env:Road|V obj:CarS|Up|F", "env:Grass"}, {"env:Road|V"}}));
}

TEST_F(LevelCommandTest, WhatDoesNotReadIsOneLineNamingTheFile) {
    std::string tall = "[";
    // The bound is inclusive, which makes one row too many: with a limit of 100, i runs from 0 to
    // 100 and gives 101 rows.
    for (int i = 0; i <= BuilderSettings::CodeSizeLimit; ++i) tall += std::string(i ? "," : "") + "[\"env:Grass\"]";
    tall += "]";
    // Each reason is only a fragment of the expected message. The huge text is FileLimit letters
    // plus six characters of brackets and quotes, so it passes the limit by six bytes.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"notjson.json", "not json", "is not a JSON array of rows of cell strings"},
        {"object.json", R"({"rows": []})", "is not a JSON array of rows of cell strings"},
        {"number.json", R"([["env:Road|V", 3]])", "is not a JSON array of rows of cell strings"},
        {"flat.json", R"(["env:Road|V"])", "is not a JSON array of rows of cell strings"},
        {"tall.json", tall, "more than 100 rows"},
        {"params.json", R"([["env:Road|V obj:Pdr|Up|N3|2;x"]])", "parameter list"},
        {"huge.json", "[[\"" + std::string(LevelCommand::FileLimit, 'a') + "\"]]", "is larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = Write(c.name, c.text);
        const Outcome run = Encode(path);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check.
        EXPECT_EQ(run.err.rfind("Can't encode level <" + path + ">: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
    const Outcome missing = Encode((dir / "missing.json").string());
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("missing.json>: does not open"), std::string::npos);
}

// The level reader passes over what it does not know, so shipped levels load whatever they
// hold; a table being encoded is read strictly instead, or the author's cells would vanish.
TEST_F(LevelCommandTest, ACellTheReaderWouldPassOverIsRefusedByItsPlace) {
    // Here the reason is the whole message after the path. Places are (row, column) counted from
    // zero, so the last cell of place.json is (1, 1). Its line break separates tokens as a space
    // does, and is printed as a backslash and n to keep the error on one line.
    const struct {
        const char* name;
        const char* text;  // null: a folder
        const char* reason;
    } cases[] = {
        {"word.json", R"([["hello"]])", "cell (0, 0) <hello>: token <hello> is not KIND:VALUE"},
        {"typo.json", R"([["env:Raod|V obj:CarS|Up|F"]])",
         "cell (0, 0) <env:Raod|V obj:CarS|Up|F>: unknown environment <Raod>"},
        {"kind.json", R"([["env:Road|V", "car:CarS"]])", "cell (0, 1) <car:CarS>: unknown token kind <car>"},
        {"shape.json", R"([["env:Road|Q"]])", "cell (0, 0) <env:Road|Q>: unknown shape <Q>"},
        {"side.json", R"([["env:Road|V|Sideways"]])", "cell (0, 0) <env:Road|V|Sideways>: unknown direction <Sideways>"},
        {"part.json", R"([["env:Road|V|"]])", "cell (0, 0) <env:Road|V|>: unknown environment <Road|V|>"},
        {"element.json", R"([["env:Road|V obj:Cart|Up"]])", "cell (0, 0) <env:Road|V obj:Cart|Up>: unknown element <Cart>"},
        {"look.json", R"([["env:Road|V obj:CarS|Upp|F"]])",
         "cell (0, 0) <env:Road|V obj:CarS|Upp|F>: unknown direction <Upp>"},
        {"goal.json", R"([["env:Road|V obj:CarS|Up|Q"]])", "cell (0, 0) <env:Road|V obj:CarS|Up|Q>: unknown goal <Q>"},
        {"place.json", R"([["env:Grass"], ["env:Grass", "env:Grass\nobj:CarS|Sky"]])",
         "cell (1, 1) <env:Grass\\nobj:CarS|Sky>: unknown direction <Sky>"},
        {"nothing.json", R"([["env:Grass", "env:None"]])", "cell (0, 1) <env:None>: it yields neither an environment nor an element"},
        {"ground.json", R"([["env:Road|V", "obj:CarS|Up"]])", "cell (0, 1) <obj:CarS|Up>: its element stands on no environment"},
        {"empty.json", R"([[]])", "the table has no cell that is not empty"},
        {"blank.json", R"([["", "  "], []])", "the table has no cell that is not empty"},
        {"folder", nullptr, "is not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = (dir / c.name).string();
        // A null text puts a folder at the path, so the path exists but is no regular file.
        if (c.text) path = Write(c.name, c.text);
        else std::filesystem::create_directories(path);
        const Outcome run = Encode(path);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "Can't encode level <" + path + ">: " + c.reason + "\n");
    }
}

// The strict pass refuses nothing the game ships: every preset's table encodes to its code.
TEST(LevelCommandShippedTest, EveryShippedTableEncodesToItsPresetsCode) {
    const std::string settings = std::string(TREVALO_ASSETS_DIR) + "/Resources/Settings/";
    std::ifstream file(settings + "BuilderSettings.json");
    // With exceptions turned off, unreadable JSON comes back as a discarded value, which the next
    // check turns into a test failure.
    const auto builder = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(builder.is_discarded());
    size_t count = 0;
    for (const auto& preset : builder["presets"]["built"]) {
        const std::string identity = preset["identity"];
        SCOPED_TRACE(identity);
        std::ostringstream out, err;
        // A preset's identity is also the file name of its table.
        ASSERT_EQ(LevelCommand::Encode(settings + "Levels/" + identity + ".json", out, err), 0) << err.str();
        // The shipped codes were packed by another compressor: the same rows, other bytes.
        BuilderSettings::Rows encoded, shipped;
        ASSERT_TRUE(BuilderSettings::TryRows(out.str().substr(0, out.str().size() - 1), encoded));
        ASSERT_TRUE(BuilderSettings::TryRows(preset["code"].get<std::string>(), shipped));
        EXPECT_EQ(encoded, shipped);
        ++count;
    }
    // An empty preset list would pass the loop without comparing anything; this lower bound makes
    // that fail.
    EXPECT_GE(count, 20u);
}

}  // namespace
}  // namespace Trevalo
