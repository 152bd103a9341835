/*
 * Checks the helpers that read typed values from a JSON object, store values in one, and convert
 * between JSON arrays and vectors. Typed reads demand the stored kind, whereas list conversion
 * goes through a function passed in, which may convert freely. A null object makes reads and
 * writes fail, but a null list is taken as an empty one.
 */
#include "Runtime/Engine/Json/JsonExtension.h"

#include <gtest/gtest.h>

#include <string>

#include "Runtime/Engine/Json/JsonConvert.h"
#include "Runtime/Engine/Json/JsonUtils.h"

using namespace Quorvik::Engine;

TEST(JsonExtensionTest, TypedReadsAreStrict) {
    const auto map = JsonUtils::ObjectDecode(R"({"flag":true,"whole":5,"real":5.5,"text":null,"list":[1]})");
    bool flag = false;
    EXPECT_FALSE(JsonExtension::JsonTryGetValue(map.get(), "absent", flag));
    EXPECT_TRUE(JsonExtension::JsonTryGetValue(map.get(), "flag", flag));
    EXPECT_TRUE(flag);
    int64_t whole = 0;
    EXPECT_TRUE(JsonExtension::JsonTryGetValue(map.get(), "whole", whole));
    EXPECT_EQ(whole, 5);
    double real = 0;
    std::string error;
    // 5 is stored as an integer, and a typed read does not widen it to double. The optional last
    // argument receives the reason.
    EXPECT_FALSE(JsonExtension::JsonTryGetValue(map.get(), "whole", real, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(JsonExtension::JsonTryGetValue(map.get(), "real", real));
    EXPECT_EQ(real, 5.5);
    // Starts out non-null to prove that a JSON null counts as a successful read and overwrites the
    // pointer.
    std::shared_ptr<JsonObject> object = JsonObject::New();
    EXPECT_TRUE(JsonExtension::JsonTryGetValue(map.get(), "text", object));
    EXPECT_EQ(object, nullptr);
    std::shared_ptr<JsonArray> list;
    EXPECT_TRUE(JsonExtension::JsonTryGetValue(map.get(), "list", list));
    EXPECT_EQ(list->size(), 1u);
    EXPECT_FALSE(JsonExtension::JsonTryGetValue(nullptr, "flag", flag));
}

TEST(JsonExtensionTest, SettersAndListConversions) {
    EXPECT_FALSE(JsonExtension::JsonTrySetValue(nullptr, "k", 1));
    JsonObject map;
    EXPECT_TRUE(JsonExtension::JsonTrySetValue(&map, "k", 1));
    // Setting an existing key replaces its value, even with one of another type.
    EXPECT_TRUE(JsonExtension::JsonTrySetValue(&map, "k", std::string("two")));
    EXPECT_EQ(JsonUtils::ObjectEncode(map), R"({"k":"two"})");
    EXPECT_TRUE(JsonExtension::JsonTrySetList(&map, "l", nullptr));
    EXPECT_EQ(JsonUtils::ObjectEncode(map), R"({"k":"two","l":[]})");

    // The 9 must vanish: a null list succeeds and clears the output.
    std::vector<int32_t> out{9};
    std::string error;
    EXPECT_TRUE(JsonExtension::JsonUnboxing<int32_t>(nullptr, &JsonConvert::ToInt32, out, error));
    EXPECT_TRUE(out.empty());
    const auto three = JsonUtils::ArrayDecode("[1,\"2\",3.5]");
    EXPECT_TRUE(JsonExtension::JsonUnboxing<int32_t>(three.get(), &JsonConvert::ToInt32, out, error));
    // The converter accepts the string "2" and rounds 3.5 to 4.
    EXPECT_EQ(out, (std::vector<int32_t>{1, 2, 4}));
    const std::vector<int32_t> values{4, 5, 6};
    EXPECT_EQ(JsonUtils::ArrayEncode(*JsonExtension::JsonBoxing(&values, [](int32_t v) { return JsonValue(v * 2); })), "[8,10,12]");
    // Null input gives an empty array, never a null pointer, so the result can be dereferenced
    // directly.
    EXPECT_TRUE(JsonExtension::JsonBoxing<int32_t>(nullptr, [](int32_t v) { return JsonValue(v); })->empty());
}
