#include <gtest/gtest.h>

#include <string>

#include "Runtime/Engine/Json/DataJsonFloat.h"
#include "Runtime/Engine/Json/DataJsonInt.h"
#include "Runtime/Engine/Json/DataJsonList.h"
#include "Runtime/Engine/Json/DataJsonObject.h"
#include "Runtime/Engine/Json/DataJsonString.h"
#include "Runtime/Engine/Json/JsonTest.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "tests/Runtime/Engine/Json/LogCapture.h"

using namespace Quorvik::Engine;
using namespace Quorvik::Engine::Testing;

namespace {

class Item : public DataJsonObject {
public:
    explicit Item(std::string key = "") : DataJsonObject(std::move(key)) { Children({&id}); }
    DataJsonInt::Field id{"id"};
};

class Root : public DataJsonObject {
public:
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
    field.ReadJson(JsonUtils::ObjectDecode(R"({"b":1})"));
    EXPECT_EQ(JsonUtils::ObjectEncode(*buffer), "{}");
    auto target = JsonUtils::ObjectDecode(R"({"a":1,"c":2})");
    field.WriteJson(target);
    EXPECT_EQ(JsonUtils::ObjectEncode(*target), R"({"c":2})");
}

TEST(DataJsonTest, RootWriteReplacesTheTarget) {
    Root root;
    root.name.Value("n");
    auto target = JsonUtils::ObjectDecode(R"({"old":true})");
    EXPECT_TRUE(root.WriteJson(target));
    // Keys sit in the order the children first touched the buffer (attached last to first).
    EXPECT_EQ(JsonUtils::ObjectEncode(*target), R"({"items":[],"nested":{},"name":"n"})");
}

TEST(DataJsonTest, NestedNodeReplacesANumberWithAnObject) {
    JsonLogCapture log;
    Item nested("nested");
    auto buffer = JsonUtils::ObjectDecode(R"({"nested":5})");
    nested.Data(buffer);
    EXPECT_TRUE(buffer->Find("nested")->IsObject());
    EXPECT_TRUE(log.Has("JsonClass: Cannot convert Int64 to Dictionary<string, object>"));
}

TEST(DataJsonTest, FloatArrayAppendsAsDoubles) {
    Root root;
    root.values.Value({0.5f});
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
    test.Start();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"JsonTest: Test Built", "JsonTest: Built-valid=True", "JsonTest: Test Data",
                                                   "JsonTest: Data-valid=True", "JsonTest: Test Attributes",
                                                   "JsonTest: Attributes-valid=True"}));
}
