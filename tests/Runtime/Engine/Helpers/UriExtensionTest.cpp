/*
 * Covers the path from text to Uri to an ordered list of query pairs and back. WebUtils does the
 * escaping and the parsing of the address, and UriExtension splits, merges and rewrites the query
 * on top of both. The rewriting calls return a new Uri, which the tests compare as text, so pair
 * order and escape case count. The random query value comes from the engine's shared generator,
 * whose seed decides the outcome.
 */
#include "Runtime/Engine/Helpers/UriExtension.h"

#include <gtest/gtest.h>

#include "Vantor/Math/Random.h"

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Helpers/WebUtils.h"

using Quorvik::Engine::StringExtension;
using Quorvik::Engine::Uri;
using Quorvik::Engine::UriExtension;
using Quorvik::Engine::WebUtils;

namespace {
Uri Parse(const char* text) {
    Uri uri;
    // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void. After
    // a failure the caller goes on with whatever the Uri holds.
    EXPECT_TRUE(WebUtils::TryUri(text, uri)) << text;
    return uri;
}
}  // namespace

TEST(WebUtilsTest, UrlEscaping) {
    // Each row is checked in both directions, so an entry must be the exact inverse of its
    // partner: a space is '+', and hex digits are lower case.
    const struct { const char* in; const char* out; } cases[] = {
        {"a b/\xC3\xA9", "a+b%2f%c3%a9"},
        {"A-Z_0.9~", "A-Z_0.9~"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`", "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"\t\x7F", "%09%7f"},
        {"()*", "()*"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebUtils::Data::EncodeUrlEscape(c.in), c.out) << c.in;
        EXPECT_EQ(WebUtils::Data::DecodeUrlEscape(c.out), c.in) << c.out;
    }
    // Broken escapes stay as they are: the first '%' is followed by '+', which is no hex digit,
    // and "%2" ends too early. The '+' itself still becomes a space.
    EXPECT_EQ(WebUtils::Data::DecodeUrlEscape("100%+sure%2"), "100% sure%2");
    // A lone FF byte is not valid UTF-8, so it decodes to the replacement character U+FFFD.
    EXPECT_EQ(WebUtils::Data::DecodeUrlEscape("%ff"), "\xEF\xBF\xBD");
}

TEST(WebUtilsTest, TryUri) {
    Uri uri;
    EXPECT_FALSE(WebUtils::TryUri("   ", uri));
    EXPECT_FALSE(WebUtils::TryUri("", uri));
    ASSERT_TRUE(WebUtils::TryUri("page.html", uri));
    EXPECT_FALSE(uri.IsAbsoluteUri());
    EXPECT_EQ(uri.Path(), "page.html");
    ASSERT_TRUE(WebUtils::TryUri("https://cdn.example.test:8443/t/table.csv?x=1#top", uri));
    EXPECT_TRUE(uri.IsAbsoluteUri());
    EXPECT_EQ(uri.Host(), "cdn.example.test");
    EXPECT_EQ(uri.Port(), 8443);
    EXPECT_EQ(uri.Path(), "/t/table.csv");
    EXPECT_EQ(uri.Query(), "?x=1");
    EXPECT_EQ(uri.Fragment(), "#top");
    // Refused in turn: an empty host, a port above 65535, a space in the host and a scheme that
    // starts with a digit.
    EXPECT_FALSE(WebUtils::TryUri("http://", uri));
    EXPECT_FALSE(WebUtils::TryUri("http://host:99999/", uri));
    EXPECT_FALSE(WebUtils::TryUri("http://ho st/", uri));
    EXPECT_FALSE(WebUtils::TryUri("1http://host/", uri));
}

TEST(UriExtensionTest, EnumerateSkipsMalformedParts) {
    const Uri uri = Parse("app://host/?a=1&b&&c=&=2&d=x=y&e%20f=g%26h");
    // A bare name counts as an empty value, but "c=", "=2", "d=x=y" and the empty part are
    // dropped. Splitting comes before decoding, so the %26 in the last part ends up as '&' inside
    // the value.
    const UriExtension::QueryMap expected{{"a", "1"}, {"b", ""}, {"e f", "g&h"}};
    EXPECT_EQ(UriExtension::ExtEnumerateQuery(uri), expected);
    EXPECT_EQ(UriExtension::ExtQuery(uri), "a=1&b&&c=&=2&d=x=y&e%20f=g%26h");
    EXPECT_EQ(UriExtension::ExtQuery(Parse("app://host/")), "");
    EXPECT_TRUE(UriExtension::ExtEnumerateQuery(Parse("app://host/")).empty());
}

TEST(UriExtensionTest, RepeatedNameKeepsTheLastValue) {
    const Uri uri = Parse("app://host/?a=1&b=2&a=3");
    // The repeated name stays at its first place and takes the later value, so "a" still stands
    // before "b".
    const UriExtension::QueryMap expected{{"a", "3"}, {"b", "2"}};
    EXPECT_EQ(UriExtension::ExtGetQuery(uri), expected);
    EXPECT_EQ(UriExtension::ExtAppendQuery(uri, {{"b", "9"}}).ToString(), "app://host/?a=3&b=9");
}

TEST(UriExtensionTest, SetAndAppendQuery) {
    const Uri base = Parse("https://cdn.example.test/t/table.csv#end");
    // An empty value is written as the bare name, a pair with an empty name is left out, and the
    // fragment stays behind the new query.
    EXPECT_EQ(UriExtension::ExtSetQuery(base, {{"a", ""}, {"b c", "d&e"}, {"", "skipped"}}).ToString(),
              "https://cdn.example.test/t/table.csv?a&b+c=d%26e#end");
    // An empty list means no change; it does not clear the query.
    EXPECT_EQ(UriExtension::ExtSetQuery(Parse("https://h/p?keep=1"), {}).ToString(), "https://h/p?keep=1");
    // Existing pairs are decoded and written again, which turns %2F into %2f. "x" is replaced in
    // place, and "z" goes to the end.
    EXPECT_EQ(UriExtension::ExtAppendQuery(Parse("https://h/p?x=1&y=a%2Fb"), {{"z", "/"}, {"x", "2"}}).ToString(),
              "https://h/p?x=2&y=a%2fb&z=%2f");
    EXPECT_EQ(UriExtension::ExtSetQuery(Parse("https://h"), {{"k", "v"}}).ToString(), "https://h/?k=v");
}

TEST(UriExtensionTest, AppendRandomSetsQkg) {
    // The second address already has a qkg, which must be replaced and not doubled: one pair
    // results there, two for the first.
    for (const char* text : {"https://h/table.csv?x=1", "https://h/table.csv?qkg=5"}) {
        for (int i = 0; i < 50; ++i) {
            const Uri out = UriExtension::ExtAppendRandom(Parse(text));
            const auto query = UriExtension::ExtGetQuery(out);
            ASSERT_EQ(query.back().first, "qkg");
            int32_t n = 0;
            ASSERT_TRUE(StringExtension::ExtTryToInt(query.back().second, n));
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 4241);
            EXPECT_EQ(query.size(), 1u + (std::string(text).find("x=1") != std::string::npos ? 1u : 0u));
        }
    }
    // The number is the engine generator's draw, so a seeded run repeats it.
    Vantor::Random::InitState(11);
    const int32_t expected = Vantor::Random::Range(1, 4242);
    // Seeding again rewinds the generator, so the call below gets the same first draw as the line
    // above.
    Vantor::Random::InitState(11);
    EXPECT_EQ(UriExtension::ExtGetQuery(UriExtension::ExtAppendRandom(Parse("https://h/t.csv"))).back().second,
              std::to_string(expected));
}
