/*
 * Builds trees of JSON nodes bound to a shared buffer and checks what reading and writing do to
 * that buffer and to a target object. A parent node registers its children by address, and
 * attaching them creates or repairs their entries, which also fixes the key order. Lists and float
 * arrays have order and number rules of their own. The last two tests run JsonTest, first directly
 * and then as a component whose waits are measured on the player's clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Engine/Json/DataJsonFloat.h"
#include "Runtime/Engine/Json/DataJsonInt.h"
#include "Runtime/Engine/Json/DataJsonList.h"
#include "Runtime/Engine/Json/DataJsonObject.h"
#include "Runtime/Engine/Json/DataJsonString.h"
#include "Runtime/Engine/Json/JsonTest.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "tests/Runtime/Engine/Json/LogCapture.h"

using namespace Quorvik::Engine;
using namespace Quorvik::Engine::Testing;

namespace {

class Item : public DataJsonObject {
public:
    // Children runs in the constructor body because it takes the address of a member, which must
    // be constructed by then.
    explicit Item(std::string key = "") : DataJsonObject(std::move(key)) { Children({&id}); }
    DataJsonInt::Field id{"id"};
};

class Root : public DataJsonObject {
public:
    // The order given here shows in the output: children are attached from the last to the first,
    // so a fresh buffer gets "items" before "nested".
    Root() { Children({&name, &nested, &items, &values}); }
    DataJsonString::Field name{"name"};
    Item nested{"nested"};
    DataJsonList<Item> items{"items"};
    DataJsonFloat::Array values{"values"};
};

std::string Text(DataJson& node) {
    std::string text;
    node.WriteJson(text);
    return text;
}

}  // namespace

TEST(DataJsonTest, KeyedNodeCopiesOrRemovesItsKey) {
    auto buffer = JsonObject::New();
    DataJsonInt::Field field("a");
    field.Data(buffer);
    field.Value(5);
    EXPECT_EQ(JsonUtils::ObjectEncode(*buffer), R"({"a":5})");
    // The source has no "a", so the read removes the key from the buffer and the earlier 5 does
    // not survive.
    field.ReadJson(JsonUtils::ObjectDecode(R"({"b":1})"));
    EXPECT_EQ(JsonUtils::ObjectEncode(*buffer), "{}");
    auto target = JsonUtils::ObjectDecode(R"({"a":1,"c":2})");
    // Writing a field without a value also removes its key from the target, but leaves the foreign
    // key "c" alone.
    field.WriteJson(target);
    EXPECT_EQ(JsonUtils::ObjectEncode(*target), R"({"c":2})");
}

TEST(DataJsonTest, RootWriteReplacesTheTarget) {
    Root root;
    root.name.Value("n");
    auto target = JsonUtils::ObjectDecode(R"({"old":true})");
    // "values" is missing from the result: an untouched array adds no key, while a nested object
    // and a list leave {} and [].
    EXPECT_TRUE(root.WriteJson(target));
    // Keys sit in the order the children first touched the buffer (attached last to first).
    EXPECT_EQ(JsonUtils::ObjectEncode(*target), R"({"items":[],"nested":{},"name":"n"})");
}

TEST(DataJsonTest, NestedNodeReplacesANumberWithAnObject) {
    JsonLogCapture log;
    Item nested("nested");
    auto buffer = JsonUtils::ObjectDecode(R"({"nested":5})");
    // Attaching is enough to swap the 5 for an object; no read or write is needed. The replaced
    // kind is reported in the log.
    nested.Data(buffer);
    EXPECT_TRUE(buffer->Find("nested")->IsObject());
    EXPECT_TRUE(log.Has("JsonClass: Cannot convert Int64 to Dictionary<string, object>"));
}

TEST(DataJsonTest, FloatArrayAppendsAsDoubles) {
    Root root;
    root.values.Value({0.5f});
    // A second call appends and does not replace: one element plus two gives three.
    root.values.Value({0.25f, 2.0f});
    auto buffer = JsonObject::New();
    root.WriteJson(buffer);
    const auto& list = *buffer->Find("values")->AsArray();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_NE(list[0].AsDouble(), nullptr);
    EXPECT_EQ(Text(root).find(R"("values":[0.5,0.25,2])") != std::string::npos, true);
}

TEST(DataJsonTest, ListKeepsItsOrderThroughReadAndWrite) {
    Root root;
    // The keys stand in another order than a fresh buffer would give them, so the final comparison
    // shows that a read takes over the document's order. The ids are strings although the field is
    // an int: the raw values pass through unconverted.
    const std::string document = R"({"name":"n","nested":{"id":1},"items":[{"id":"A"},{"id":"B"},{"id":"C"}],"values":[]})";
    EXPECT_TRUE(root.ReadJson(JsonUtils::ObjectDecode(document)));
    ASSERT_EQ(root.items.Nodes().size(), 3u);
    std::shared_ptr<JsonObject> first;
    ASSERT_TRUE(root.items.Nodes()[0]->TryData(first));
    EXPECT_EQ(JsonUtils::ObjectEncode(*first), R"({"id":"C"})");  // held in reverse
    EXPECT_EQ(Text(root), document);
}

TEST(DataJsonTest, SelfTestLogsThreeValidLines) {
    JsonLogCapture log;
    JsonTest test;
    test.count = 20;
    test.TestAll();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"JsonTest: Test Built", "JsonTest: Built-valid=True", "JsonTest: Test Data",
                                                   "JsonTest: Data-valid=True", "JsonTest: Test Attributes",
                                                   "JsonTest: Attributes-valid=True"}));
}

TEST(DataJsonTest, SelfTestComponentWaitsBetweenItsStepsAndEndsWithABreak) {
    // The player and its clock are shared by the whole process, so they are reset before and after
    // the run.
    Vantor::Player::Reset();
    std::vector<std::pair<std::string, double>> lines;
    // Stores each step line with the time it was logged. The "Attributes - " lines are left out
    // because they are not steps of the timetable below.
    ValueLog::SetSink([&](Vantor::LogType, const std::string&, const std::string& text) {
        if (text.rfind("Attributes - ", 0) != 0) lines.emplace_back(text, Vantor::Time::timeAsDouble());
    });
    // The count may already be above zero, so the end of the run is seen as a change from this
    // value.
    const int32_t breaks = Vantor::Debug::BreakCount();
    auto* test = Vantor::SceneObject::Create("JsonTest")->AddComponent<JsonTest>();
    test->count = 2;
    double brokeAt = -1.0;
    // The planned waits add up to 9.7 s, so a cap of 11 s at 60 frames per second ends the loop
    // even if the break never comes.
    for (int frame = 0; frame < 11 * 60 && brokeAt < 0.0; ++frame) {
        Vantor::Player::Step();
        if (Vantor::Debug::BreakCount() != breaks) brokeAt = Vantor::Time::timeAsDouble();
    }
    // The sink holds references to locals of this test and has to go before they do.
    ValueLog::SetSink(nullptr);
    // 8 s, then per test the 0.4 s delay and the 0.1 s sample wait, then 0.2 s: each wait ends
    // on the first frame at or after its time (the first also waits for the start frame).
    const std::pair<const char*, double> expected[] = {{"Test Built", 8.4},      {"Built-valid=True", 0.1},
                                                       {"Test Data", 0.4},       {"Data-valid=True", 0.1},
                                                       {"Test Attributes", 0.4}, {"Attributes-valid=True", 0.1}};
    // Fatal, because the loop indexes the six expected entries by line number.
    ASSERT_EQ(lines.size(), 6u);
    const double frame = 1.0 / 60.0;
    double before = 0.0;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].first, expected[i].first);
        const double waited = lines[i].second - before;
        EXPECT_GE(waited, expected[i].second - 1e-6) << expected[i].first;
        // One frame of slack lets a 0.1 s wait end by about 0.117 s; the first line gets three
        // frames. The 1e-6 absorbs rounding in the summed frame times.
        EXPECT_LE(waited, expected[i].second + (i == 0 ? 3 : 1) * frame + 1e-6) << expected[i].first;
        before = lines[i].second;
    }
    // If no break was seen, brokeAt is still -1 and this check fails.
    EXPECT_GE(brokeAt - before, 0.2 - 1e-6);
    EXPECT_LE(brokeAt - before, 0.2 + frame + 1e-6);
    Vantor::Player::Reset();
}
