#include "App/Trevalo/LevelCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"

namespace Trevalo {
namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

class LevelCommandTest : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("level-encode-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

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
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.back(), '\n');
    BuilderSettings::Rows rows;
    ASSERT_TRUE(BuilderSettings::TryRows(run.out.substr(0, run.out.size() - 1), rows));
    EXPECT_EQ(rows, (BuilderSettings::Rows{{"env:Road|V obj:CarS|Up|F", "env:Grass"}, {"env:Road|V"}}));
}

TEST_F(LevelCommandTest, WhatDoesNotReadIsOneLineNamingTheFile) {
    std::string tall = "[";
    for (int i = 0; i <= BuilderSettings::CodeSizeLimit; ++i) tall += std::string(i ? "," : "") + "[\"env:Grass\"]";
    tall += "]";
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
        EXPECT_EQ(run.err.rfind("Can't encode level <" + path + ">: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
    const Outcome missing = Encode((dir / "missing.json").string());
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("missing.json>: does not open"), std::string::npos);
}

}  // namespace
}  // namespace Trevalo
