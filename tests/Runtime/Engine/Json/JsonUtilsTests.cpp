#include "Runtime/Engine/Json/JsonUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Quorvik::Engine;

namespace {

std::string Write(const JsonValue& value) { return JsonUtils::Json::Serialize(value); }

// Reads and writes back, so that a table can state the expected tree compactly.
std::string Reread(std::string_view text) {
    JsonValue value;
    if (!JsonUtils::Json::Parser::Parse(text, value)) return "<error>";
    return Write(value);
}

}  // namespace

TEST(JsonUtilsTest, SingleFloatForms) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},        {3.0f, "3"},          {10000000.0f, "1E+07"}, {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},  {0.00001f, "1E-05"},  {-2.5f, "-2.5"},        {16777217.0f, "16777216"},
        {1.0f / 3.0f, "0.333333343"},               {0.0f, "0"},            {3.4028235e38f, "3.40282347E+38"},
        {1e-45f, "1.401298E-45"},                 {123456.7f, "123456.7"},
        {9999999.0f, "9999999"},                  {-9999999.0f, "-9999999"},  {1e7f, "1E+07"},  {16777216.0f, "16777216"},
    };
    for (const auto& c : cases) EXPECT_EQ(Write(JsonValue(c.value)), c.text) << c.text;
}

TEST(JsonUtilsTest, DoubleFloatForms) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1e20, "1E+20"},     {0.00001, "1E-05"},    {0.0001, "0.0001"},        {0.1, "0.1"},
        {2.0, "2"},          {1.5, "1.5"},          {1.0 / 3.0, "0.33333333333333331"},
        {123456789012345.0, "123456789012345"},     {1e15, "1E+15"},           {-0.5, "-0.5"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        // Whole numbers either side of the plain form's end.
        {999999999999999.0, "999999999999999"},     {-999999999999999.0, "-999999999999999"},
        {-1e15, "-1E+15"},   {1e15 + 2, "1000000000000002"},   {-3.0, "-3"},   {-0.0, "0"},
        // Exactly half way between two 17-digit forms: ties go to the even digit.
        {562949953421312.125, "562949953421312.12"},   {562949953421312.375, "562949953421312.38"},
        {-562949953421312.125, "-562949953421312.12"},
        // 16-digit shortest forms, whose 17 digits come exactly at this scale and the library's past it.
        {2.0 / 3.0 * 1e-5, "6.6666666666666666E-06"},  {1.0 / 3.0 * 1e-7, "3.3333333333333327E-08"},
        // Either side of a power of two or ten, where the rounding interval of a double is lopsided
        // or the decade turns; and short forms that read back.
        {0x1p+60, "1.152921504606847E+18"},   {0x1p-20, "9.5367431640625E-07"},   {0x1.fffffffffffffp-1, "0.99999999999999989"},
        {0x1.f400000000001p+9, "1000.0000000000001"}, {0.1 + 0.2, "0.30000000000000004"},  {123.456, "123.456"},
        {static_cast<double>(1.0f / 3.0f), "0.3333333432674408"},
    };
    for (const auto& c : cases) EXPECT_EQ(Write(JsonValue(c.value)), c.text) << c.text;
}

TEST(JsonUtilsTest, ScalarsAndContainers) {
    auto list = JsonArray::New();
    list->push_back(int32_t{-7});
    list->push_back(uint64_t{18446744073709551615ull});
    list->push_back(std::numeric_limits<int64_t>::min());
    list->push_back(std::numeric_limits<int64_t>::max());
    list->push_back(int64_t{-10});
    list->push_back(int64_t{100});
    list->push_back(true);
    list->push_back(nullptr);
    list->push_back('x');
    auto map = JsonObject::New();
    map->Set("b", 1);
    map->Set("a", list);
    EXPECT_EQ(JsonUtils::ObjectEncode(*map), R"({"b":1,"a":[-7,18446744073709551615,-9223372036854775808,9223372036854775807,-10,100,true,null,"x"]})");
    EXPECT_EQ(JsonUtils::ArrayEncode(*list), R"([-7,18446744073709551615,-9223372036854775808,9223372036854775807,-10,100,true,null,"x"])");
}

TEST(JsonUtilsTest, StringEscapes) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"a/b\"c\t\xC3\xA9", R"("a/b\"c\t\u00e9")"},
        {"\x7F", R"("\u007f")"},
        {"\b\f\n\r\\", R"("\b\f\n\r\\")"},
        {"\x01\x1F", R"("\u0001\u001f")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        {"\xE2\x82\xAC", R"("\u20ac")"},
        {"\xFF", R"("\ufffd")"},
        {"~ ", R"("~ ")"},
    };
    for (const auto& c : cases) EXPECT_EQ(Write(JsonValue(c.value)), c.text) << c.text;
}

TEST(JsonUtilsTest, LenientReads) {
    const struct {
        const char* text;
        const char* reread;
    } cases[] = {
        {R"({"a":1,"a":2})", R"({"a":2})"},
        {R"({"b":1,"a":2})", R"({"b":1,"a":2})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        // Distinct keys alike in length and in their first, middle and last bytes.
        {R"({"abxa":1,"acxa":2})", R"({"abxa":1,"acxa":2})"},
        {R"({"abxa":1,"acxa":2,"abxa":3})", R"({"abxa":3,"acxa":2})"},
        {"[1,,2,]", "[1,2]"},
        {"[,]", "[]"},
        {"[1 2]", "[1,2]"},
        {R"({"a":1 "b":2})", R"({"a":1,"b":2})"},
        {R"({"a":word})", R"({"a":null})"},
        {"[1,word]", "null"},
        {"[null]", "[null]"},
        {R"({"a" 1})", "null"},
        {R"("abc)", R"("abc")"},
        {R"("a\qb")", R"("ab")"},
        // The reader skips whole characters, never one byte of a longer one.
        {"{null\xC2\xA0\":1}", R"({"":1})"},
        {"\"\\\xC3\xA9\"", R"("")"},
        {"\"a\\\xE2\x82\xAC" "b\"", R"("ab")"},
        {R"("\u00e9")", R"("\u00e9")"},
        {R"("\ud83d\ude00")", R"("\ud83d\ude00")"},
        {R"("\ud83d")", R"("\ud83d")"},
        {R"("\/")", R"("/")"},
        {"   ", "null"},
        {R"({"a":1} trailing)", R"({"a":1})"},
        {"12", "12"},
        {"-0", "0"},
        {"1.5", "1.5"},
        {"1e3", "1000"},
        {"99999999999999999999", "0"},
        {"12abc", "0"},
        {"1e999", "0"},
        {".5", "null"},
        {"+5", "null"},
        {"True", "null"},
        {"[1,:2]", "null"},
        {"{\"a\":[1,2}", "<error>"},
        {"[\xC2\xA0 1\xE3\x80\x80]", "[1]"},
        {"{\"a\":1,}", R"({"a":1})"},
        {"[[x],1]", "[null]"},
        {"\"raw\nline\"", R"("raw\nline")"},
    };
    for (const auto& c : cases) EXPECT_EQ(Reread(c.text), c.reread) << c.text;
}

TEST(JsonUtilsTest, NumberKinds) {
    EXPECT_EQ(*JsonUtils::Json::Deserialize("12").AsInteger(), 12);
    EXPECT_EQ(*JsonUtils::Json::Deserialize("-0").AsInteger(), 0);
    EXPECT_EQ(*JsonUtils::Json::Deserialize("1.5").AsDouble(), 1.5);
    EXPECT_EQ(*JsonUtils::Json::Deserialize("1e3").AsDouble(), 1000.0);
    EXPECT_EQ(*JsonUtils::Json::Deserialize("12abc").AsInteger(), 0);
    // A whole float is written without a point and comes back as an integer.
    EXPECT_EQ(*JsonUtils::Json::Deserialize(Write(JsonValue(2.0))).AsInteger(), 2);
}

TEST(JsonUtilsTest, ReadingErrors) {
    const char* errors[] = {
        "",                  // nothing to read
        "{",                 // ends where a key is expected
        R"({"a":1)",         // ends where a comma or close is expected
        "[1",                // ends inside an array
        R"("\u00)",          // escape runs past the end
        R"("\u00zz")",       // escape is not hexadecimal
        R"({"a")",           // ends where a colon is expected
    };
    for (const char* text : errors) {
        JsonValue value = 5;
        EXPECT_FALSE(JsonUtils::Json::Parser::Parse(text, value)) << text;
        EXPECT_TRUE(value.IsNull()) << text;
        std::shared_ptr<JsonObject> map;
        EXPECT_FALSE(JsonUtils::ObjectDecode(text, map)) << text;
    }
    // Cut off after trailing white space is damage, not an error.
    JsonValue value;
    EXPECT_TRUE(JsonUtils::Json::Parser::Parse("[1 ", value));
    EXPECT_TRUE(value.IsNull());
}

TEST(JsonUtilsTest, DecodersOfTheOtherKind) {
    std::shared_ptr<JsonObject> map = JsonObject::New();
    EXPECT_TRUE(JsonUtils::ObjectDecode("[1]", map));
    EXPECT_EQ(map, nullptr);
    std::shared_ptr<JsonArray> list = JsonArray::New();
    EXPECT_TRUE(JsonUtils::ArrayDecode(R"({"a":1})", list));
    EXPECT_EQ(list, nullptr);
    EXPECT_NE(JsonUtils::ObjectDecode(R"({"a":1})"), nullptr);
}

TEST(JsonUtilsTest, NestingDepthIsBounded) {
    const std::string ok = std::string(JsonUtils::Json::Parser::MaxDepth, '[') + std::string(JsonUtils::Json::Parser::MaxDepth, ']');
    JsonValue value;
    EXPECT_TRUE(JsonUtils::Json::Parser::Parse(ok, value));
    EXPECT_TRUE(value.IsArray());
    const std::string deep(100000, '[');
    EXPECT_FALSE(JsonUtils::Json::Parser::Parse(deep, value));
    EXPECT_FALSE(JsonUtils::Json::Parser::Parse(std::string(100000, '{') , value));
}

TEST(JsonUtilsTest, WriterRefusesSelfReference) {
    auto list = JsonArray::New();
    list->push_back(list);
    std::string text = "x";
    EXPECT_FALSE(JsonUtils::ArrayEncode(*list, text));
    EXPECT_EQ(text, "");
    list->clear();  // break the cycle so the list is released
}

TEST(JsonUtilsTest, LargeObjectsKeepOrderAndReplaceInPlace) {
    auto map = JsonObject::New();
    for (int i = 0; i < 100; ++i) map->Set("k" + std::to_string(i), i);
    map->Set("k5", "five");
    EXPECT_EQ(map->Count(), 100u);
    EXPECT_EQ(map->Entries()[5].first, "k5");
    EXPECT_EQ(*map->Find("k5")->AsString(), "five");
    EXPECT_TRUE(map->Remove("k0"));
    EXPECT_EQ(*map->Find("k99")->AsInteger(), 99);
    EXPECT_EQ(map->Find("k0"), nullptr);
    const std::string text = JsonUtils::ObjectEncode(*map);
    EXPECT_EQ(JsonUtils::ObjectEncode(*JsonUtils::ObjectDecode(text)), text);
}

TEST(JsonUtilsTest, ReadObjectsWithRepeatedKeysStayFindable) {
    // Read member counts around the size where an object starts its hash index, with repeats
    // that leave it below that size: later keys must still be found.
    for (int members = 8; members <= 20; ++members) {
        for (int repeats = 0; repeats <= 6 && members - repeats >= 3; ++repeats) {
            std::string text = "{";
            for (int i = 0; i < members; ++i) {
                const int key = i < members - repeats ? i : i % 3;
                text += (i ? ",\"k" : "\"k") + std::to_string(key) + "\":" + std::to_string(i);
            }
            text += "}";
            const auto map = JsonUtils::ObjectDecode(text);
            ASSERT_NE(map, nullptr) << text;
            const int distinct = members - repeats;
            ASSERT_EQ(map->Count(), static_cast<size_t>(distinct)) << text;
            // A repeated key keeps its place and takes the last value.
            for (int i = members - 1; i >= members - repeats && i >= members - 3; --i)
                EXPECT_EQ(*map->Find("k" + std::to_string(i % 3))->AsInteger(), i) << text;
            if (repeats > 0) {
                EXPECT_EQ(map->Entries()[0].first, "k0");
            }
            for (int added = 0; added < 4; ++added) {
                const std::string key = "new" + std::to_string(added);
                map->Set(key, added);
                ASSERT_NE(map->Find(key), nullptr) << text << " then " << key;
                EXPECT_EQ(*map->Find(key)->AsInteger(), added);
            }
            for (int i = 0; i < distinct; ++i) EXPECT_NE(map->Find("k" + std::to_string(i)), nullptr) << text;
        }
    }
}
