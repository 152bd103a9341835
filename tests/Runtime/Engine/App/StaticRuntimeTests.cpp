#include "Runtime/Engine/App/StaticRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/App/StaticTypes.h"
#include "Runtime/Engine/App/StaticUtils.h"
#include "Runtime/Engine/Json/JsonBool.h"
#include "Runtime/Engine/Values/ValueLog.h"

using namespace Quorvik::Engine;

TEST(StaticRuntimeTest, LaunchRunsTheTableOnceAndScenesRunOnce) {
    std::vector<std::string> lines;
    ValueLog::SetSink([&](Vantor::LogType, const std::string& sender, const std::string& text) {
        lines.push_back(sender + ": " + text);
    });
    ValueLog::SetDebug(true);
    int runs = 0;
    StaticTypes::Define("Test.Counted", {"Counted", [&] { ++runs; }, {}, true});
    StaticTypes::Extend("Test", {{"Test.Assembly", "Test.Counted"}, {"Test.Assembly", "Test.Counted"}, {"Test.Assembly", "Nowhere"}});
    const auto result = StaticRuntime::SceneInitialize<int>("Queued", [] { return 42; });
    EXPECT_EQ(result(), 0);

    EXPECT_TRUE(StaticRuntime::Launch(true));
    EXPECT_TRUE(StaticRuntime::Launch(true));
    EXPECT_EQ(runs, 1);  // listed twice, launched twice: initialised once
    EXPECT_TRUE(JsonBool::HasValue);
    EXPECT_TRUE(JsonBool::HasList);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "StaticUtils: Source:<Static>"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "StaticUtils: Source:<Dynamic>"), lines.end());
    bool listed = false;
    for (const auto& line : lines) listed = listed || (line.find("BuiltinInitialize:<Runtime-Assembly>:") != std::string::npos &&
                                                       line.find("\nJsonBool\n") != std::string::npos &&
                                                       line.find("JsonTestAttribute\nJsonClass`1") == std::string::npos);
    EXPECT_TRUE(listed);

    EXPECT_TRUE(StaticRuntime::Scene());
    EXPECT_EQ(result(), 42);
    const auto late = StaticRuntime::SceneInitialize<int>("Late", [] { return 7; });
    StaticRuntime::Scene();
    EXPECT_EQ(late(), 0);  // registered after the scene hook: never runs
    ValueLog::SetDebug(false);
    ValueLog::SetSink(nullptr);
}

TEST(StaticRuntimeTest, MessageForm) {
    EXPECT_EQ(StaticUtils::Message("Scene:", {"A", "B"}), "Scene:2\n---\nA\nB\n---");
}
