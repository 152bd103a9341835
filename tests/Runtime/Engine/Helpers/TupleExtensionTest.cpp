/*
 * Parses text split by '|' into pairs, triples and quads, and formats tuples back to such text.
 * The target tuple is checked after failures too, because a failed parse still writes to it.
 * Pieces go through a default converter or one passed in, and formatted floats are fed back to the
 * parser to close the loop.
 */
#include "Runtime/Engine/Helpers/TupleExtension.h"

#include <gtest/gtest.h>

#include "Runtime/Engine/Helpers/StringExtension.h"

using Quorvik::Engine::StringExtension;
using Quorvik::Engine::TupleExtension;

TEST(TupleExtensionTest, IntegerPairs) {
    const struct { const char* text; bool ok; int32_t a; int32_t b; } cases[] = {
        {"3|4", true, 3, 4}, {"3|x", false, 3, 0}, {"3|4|5", false, 0, 0}, {"3|", false, 3, 0},
        {"", false, 0, 0},   {" 4|5", true, 4, 5}, {"1|2|3", false, 0, 0}, {"|", false, 0, 0},
    };
    for (const auto& c : cases) {
        // The 9s show that a failed parse overwrites the target. A wrong piece count, as in
        // "3|4|5", leaves {0, 0}, while "3|x" has two pieces and keeps the 3 that did parse.
        TupleExtension::Pair<int32_t> out{9, 9};
        EXPECT_EQ(TupleExtension::ExtTryParseTuple(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, (TupleExtension::Pair<int32_t>{c.a, c.b})) << c.text;
    }
    TupleExtension::Triple<int32_t> triple;
    EXPECT_TRUE(TupleExtension::ExtTryParseTuple("1|-2|3", triple));
    EXPECT_EQ(triple, (TupleExtension::Triple<int32_t>{1, -2, 3}));
}

TEST(TupleExtensionTest, TextTuplesKeepEmptyPieces) {
    TupleExtension::Triple<std::string> triple;
    // An empty piece fails the parse, yet its neighbours are stored. The triple is reused below,
    // so the wrong count of "a|b" must also clear this "a" and "c".
    EXPECT_FALSE(TupleExtension::ExtTryParseTuple("a||c", triple));
    EXPECT_EQ(triple, (TupleExtension::Triple<std::string>{"a", "", "c"}));
    EXPECT_FALSE(TupleExtension::ExtTryParseTuple("a|b", triple));
    EXPECT_EQ(triple, (TupleExtension::Triple<std::string>{}));
    TupleExtension::Pair<std::string> pair;
    EXPECT_FALSE(TupleExtension::ExtTryParseTuple("|", pair));
    EXPECT_EQ(pair, (TupleExtension::Pair<std::string>{"", ""}));
    EXPECT_TRUE(TupleExtension::ExtTryParseTuple("a|b", pair));
    EXPECT_EQ(pair, (TupleExtension::Pair<std::string>{"a", "b"}));
    TupleExtension::Quad<std::string> quad;
    // Text pieces are not trimmed, unlike the number in " 4|5".
    EXPECT_TRUE(TupleExtension::ExtTryParseTuple("road|0| 1|x", quad));
    EXPECT_EQ(std::get<2>(quad), " 1");
}

TEST(TupleExtensionTest, FormatsAndRoundTrips) {
    EXPECT_EQ(TupleExtension::ExtToString(TupleExtension::Pair<int32_t>{3, -7}), "3|-7");
    EXPECT_EQ(TupleExtension::ExtToString(TupleExtension::Pair<float>{0.5f, 2.0f}), "0.5|2");
    const TupleExtension::Quad<float> quad{0.1f, -2.5f, 1e7f, 0.0f};
    const std::string text = TupleExtension::ExtToString(quad);
    EXPECT_EQ(text, "0.1|-2.5|1E+07|0");
    TupleExtension::Quad<float> back;
    ASSERT_TRUE(TupleExtension::ExtTryParseTuple(text, back));
    // Exact equality holds only if the written digits name the same floats, 1E+07 included.
    EXPECT_EQ(back, quad);

    // Every piece is parsed, also after a failure.
    int calls = 0;
    TupleExtension::FuncParse<int32_t> counting = [&calls](const std::string& value, int32_t& out) {
        ++calls;
        return StringExtension::ExtTryToInt(value, out);
    };
    TupleExtension::Quad<int32_t> ints;
    EXPECT_FALSE(TupleExtension::ExtTryParseTuple("x|2|y|4", counting, ints));
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(ints, (TupleExtension::Quad<int32_t>{0, 2, 0, 4}));
    // Doubling tells the passed formatter from the default one, which would give "1|2".
    const TupleExtension::FuncFormat<int32_t> hex = [](const int32_t& v) { return std::to_string(v * 2); };
    EXPECT_EQ(TupleExtension::ExtToString(TupleExtension::Pair<int32_t>{1, 2}, hex), "2|4");
}
