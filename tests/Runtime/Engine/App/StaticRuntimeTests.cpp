#include "Runtime/Engine/App/Static/StaticRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/App/Static/StaticTypes.h"
#include "Runtime/Engine/App/Static/StaticUtils.h"
#include "Runtime/Engine/Json/JsonBool.h"
#include "Runtime/Engine/Json/JsonTest.h"
#include "Runtime/Engine/Values/ValueLog.h"

using namespace Quorvik::Engine;

TEST(StaticRuntimeTest, TheBuiltInTableHasItsRowsInOrder) {
    const auto& sources = StaticTypes::Sources();
    ASSERT_GE(sources.size(), 2u);
    ASSERT_EQ(sources[0].first, "Static");
    ASSERT_EQ(sources[0].second.size(), 1u);
    EXPECT_EQ(sources[0].second[0].first, "Quorvik.Runtime");
    EXPECT_EQ(sources[0].second[0].second.size(), 38u);
    EXPECT_EQ(sources[0].second[0].second.front(), "Quorvik.Engine.AsyncGlobal");
    EXPECT_EQ(sources[0].second[0].second[34], "Quorvik.Engine.EventUser+Variables");
    ASSERT_EQ(sources[1].first, "Dynamic");
    ASSERT_GE(sources[1].second.size(), 2u);
    EXPECT_EQ(sources[1].second[0].second.size(), 33u);
    EXPECT_EQ(sources[1].second[1].first, "Quorvik.Runtime");
    EXPECT_EQ(sources[1].second[1].second.size(), 36u);
    // Every "Static" row runs nothing: its types lack the marker, or name no type at all.
    for (const auto& name : sources[0].second[0].second) {
        const StaticTypes::Type* type = StaticTypes::Find(name);
        EXPECT_TRUE(type == nullptr || !type->initialize) << name;
    }
}

TEST(StaticRuntimeTest, LaunchRunsTheTableOnceAndScenesRunOnce) {
    StaticRuntime::Reset();
    std::vector<std::string> lines;
    ValueLog::SetSink([&](Vantor::LogType, const std::string& sender, const std::string& text) {
        lines.push_back(sender + ": " + text);
    });
    ValueLog::SetDebug(true);
    int runs = 0;
    StaticTypes::Define("Test.Counted", {"Counted", [&] { ++runs; }, {}, true});
    StaticTypes::DefineRecord<JsonTest::JsonTestAttribute2>("Test.Record", "TestRecord");
    StaticTypes::Extend("Test", {{"Test.Assembly", "Test.Counted"}, {"Test.Assembly", "Test.Counted"}, {"Test.Assembly", "Nowhere"},
                                 {"Test.Assembly", "Test.Record"}});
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
    for (const auto& line : lines) {
        if (line.find("BuiltinInitialize:<Runtime-Assembly>:") == std::string::npos) continue;
        listed = true;
        EXPECT_NE(line.find("\nJsonBool\n"), std::string::npos);
        // A record is followed by its generic record base; services are not in the pass.
        EXPECT_NE(line.find("\nJsonTestAttribute\nJsonClass`1\nJsonTestAttribute2\nJsonClass`1\n"), std::string::npos);
        EXPECT_EQ(line.find("Global"), std::string::npos);
        EXPECT_NE(line.find("\nTestRecord\nJsonClass`1\n"), std::string::npos);
    }
    EXPECT_TRUE(listed);

    EXPECT_TRUE(StaticRuntime::Scene());
    EXPECT_EQ(result(), 42);
    const auto late = StaticRuntime::SceneInitialize<int>("Late", [] { return 7; });
    StaticRuntime::Scene();
    EXPECT_EQ(late(), 0);  // registered after the scene hook: never runs
    ValueLog::SetDebug(false);
    ValueLog::SetSink(nullptr);
    StaticRuntime::Reset();
}

TEST(StaticRuntimeTest, MessageForm) {
    EXPECT_EQ(StaticUtils::Message("Scene:", {"A", "B"}), "Scene:2\n---\nA\nB\n---");
}
