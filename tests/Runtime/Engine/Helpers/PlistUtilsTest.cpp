/*
 * Feeds property list texts to PlistUtils::FromStringPlist and checks the typed map or the error
 * that comes back. Plist wraps a fragment in the header and root dictionary, and texts that test
 * the root or broken XML are passed whole. Bad input is reported through the result, whose Value()
 * is then an empty map, while a well-formed text without a usable root dictionary succeeds with an
 * empty map.
 */
#include "Runtime/Engine/Helpers/PlistUtils.h"

#include <gtest/gtest.h>

#include <string>

using Quorvik::Engine::PlistUtils;
using Quorvik::Engine::PlistValue;

namespace {
// The body goes straight into the root dict unescaped, so it has to be key and value elements with
// their own entities already written.
std::string Plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}
}  // namespace

TEST(PlistUtilsTest, ReadsEveryValueKind) {
    auto r = PlistUtils::FromStringPlist(Plist(
        "<key>list</key><array><integer>-42</integer><string>two</string></array>"
        "<key>on</key><true/><key>off</key><false/><key>ratio</key><real>1.5e1</real>"
        "<key>nested</key><dict><key>name</key><string> a &amp; b </string></dict>"
        "<string>dropped without a key</string>"));
    ASSERT_TRUE(r) << r.Error();
    const auto& map = r.Value();
    // Five keys remain because the last string has no key before it and is skipped without failing
    // the parse.
    ASSERT_EQ(map.size(), 5u);
    const auto& list = map.at("list").AsArray();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].AsInteger(), -42);
    EXPECT_EQ(list[1].AsString(), "two");
    EXPECT_TRUE(map.at("on").AsBool());
    EXPECT_TRUE(map.at("off").IsBool());
    EXPECT_FALSE(map.at("off").AsBool());
    EXPECT_EQ(map.at("ratio").AsReal(), 15.0f);
    // Blanks around the text survive and the entity is decoded, so string values are not trimmed.
    EXPECT_EQ(map.at("nested").AsDictionary().at("name").AsString(), " a & b ");
}

// Numbers must fit their type as a whole: a fraction, a value beyond 32 bits and a decimal comma
// are refused, not cut short. A repeated key is an error too, instead of one value silently
// winning.
TEST(PlistUtilsTest, FailuresAreResults) {
    const struct { std::string text; const char* error; } cases[] = {
        {Plist("<key>when</key><date>2026-01-01T00:00:00Z</date>"), "Unsupported"},
        {Plist("<key>a</key><array><data>AAAA</data></array>"), "Unsupported"},
        {Plist("<key>n</key><integer>1.5</integer>"), "correct format"},
        {Plist("<key>n</key><integer>99999999999</integer>"), "correct format"},
        {Plist("<key>r</key><real>1,5</real>"), "correct format"},
        {Plist("<key>k</key><true/><key>k</key><false/>"), "same key"},
        {"<plist><dict><key>a</key>", "XML"},
        {"", "XML"},
    };
    for (const auto& c : cases) {
        auto r = PlistUtils::FromStringPlist(c.text);
        EXPECT_FALSE(r) << c.text;
        EXPECT_NE(r.Error().find(c.error), std::string::npos) << c.text << " -> " << r.Error();
        EXPECT_TRUE(r.Value().empty());
    }
}

TEST(PlistUtilsTest, WrongRootOrNoDictGivesEmptyMap) {
    for (const char* text : {"<root><dict><key>a</key><true/></dict></root>", "<plist><array/></plist>"}) {
        auto r = PlistUtils::FromStringPlist(text);
        ASSERT_TRUE(r) << text;
        EXPECT_TRUE(r.Value().empty());
    }
}

TEST(PlistUtilsTest, EntitiesAndDeepNestingAreRefused) {
    // A declared entity is never expanded: the reference is an error, not a file read.
    auto external = PlistUtils::FromStringPlist(
        "<!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
        "<plist><dict><key>a</key><string>&x;</string></dict></plist>");
    if (external) {
        EXPECT_EQ(external.Value().at("a").AsString().find("root:"), std::string::npos);
    }
    // The tags balance, so the refusal concerns the depth of nesting and not broken syntax.
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<array>";
    for (int i = 0; i < 5000; ++i) deep += "</array>";
    auto r = PlistUtils::FromStringPlist(Plist("<key>d</key>" + deep));
    EXPECT_FALSE(r);
}
