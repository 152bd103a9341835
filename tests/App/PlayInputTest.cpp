/*
 * Checks the text side of play without running a game: typed lines become commands or one-line
 * errors, start arguments become settings, and raw terminal bytes become keys. Most tests walk a
 * table of inputs and expected results, with a trace that names the failing row. Verbs added by
 * features sit in a registry that outlives a single test, so the test that fills it also empties
 * it, before and after.
 */
#include "App/Trevalo/PlayInput.h"

#include <gtest/gtest.h>

#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayTerminal.h"
#include "App/Trevalo/PlayVerbs.h"

namespace Trevalo {
namespace {

using Kind = PlayInput::Kind;

// All fields are compared in each row, so a kind must leave the fields it does not use at zero:
// "wait 600" still has x and y 0. A blank line parses successfully as None instead of being an
// error. "-1 3" parses too, so whether a cell is on the board is not decided here.
TEST(PlayInputTest, CommandsOfALine) {
    const struct {
        const char* line;
        Kind kind;
        int32_t x, y;
        double seconds;
    } cases[] = {
        {"2 1", Kind::Tap, 2, 1, 0},      {"  0   4 \r", Kind::Tap, 0, 4, 0}, {"-1 3", Kind::Tap, -1, 3, 0},
        {"hint", Kind::Hint, 0, 0, 0},    {"siren", Kind::Siren, 0, 0, 0},    {"restart", Kind::Restart, 0, 0, 0},
        {"quit\n", Kind::Quit, 0, 0, 0},  {"wait 600", Kind::Wait, 0, 0, 600}, {"wait 0.5", Kind::Wait, 0, 0, 0.5},
        {"", Kind::None, 0, 0, 0},        {"   ", Kind::None, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        PlayInput::Command command;
        std::string error;
        ASSERT_TRUE(PlayInput::TryParse(c.line, command, error)) << error;
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.x, c.x);
        EXPECT_EQ(command.y, c.y);
        EXPECT_DOUBLE_EQ(command.seconds, c.seconds);
    }
}

// Near misses of valid lines. Words are case-sensitive and take no extra arguments, and a wait has
// its own message: 600 and 0.5 seconds are accepted elsewhere, 600.5 and 0 are refused here.
TEST(PlayInputTest, BadLinesAreNamed) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"tap 1 2", "Unknown command <tap 1 2>"}, {"1", "Unknown command <1>"},
        {"1 2 3", "Unknown command <1 2 3>"},     {"1 x", "Unknown command <1 x>"},
        {"hint me", "Unknown command <hint me>"}, {"HINT", "Unknown command <HINT>"},
        {"wait 0", "Bad wait <wait 0>"},          {"wait 600.5", "Bad wait <wait 600.5>"},
        {"wait -1", "Bad wait <wait -1>"},        {"wait", "Bad wait <wait>"},
        {"wait nan", "Bad wait <wait nan>"},      {"wait 5s", "Bad wait <wait 5s>"},
        {"\x1b[2J", "Unknown command <?[2J>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        PlayInput::Command command;
        std::string error;
        EXPECT_FALSE(PlayInput::TryParse(c.line, command, error));
        // Only the start is compared, because an unknown command's message goes on with the list
        // of commands. The message must stay on one line.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// Both echoes of player words, the unknown line's and a quoted word's, read the text as UTF-8:
// what could steer the terminal or reorder the line shows as '?', any other character as typed.
TEST(PlayInputTest, EchoedWordsCannotSteerTheTerminal) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"a\xc2\x9b" "2J", "a?2J"},                  // CSI, U+009B
        {"\xc2\x9d" "0;x\x07", "?0;x?"},             // OSC, U+009D, ended by BEL
        {"\xc2\x85" "z", "?z"},                      // NEL, U+0085
        {"\xe2\x80\xae" "cba", "?cba"},              // right-to-left override, U+202E
        {"\xe2\x80\xaa\xe2\x80\xac", "??"},          // U+202A, U+202C
        {"\xe2\x81\xa6" "ab" "\xe2\x81\xa9", "?ab?"},  // isolates, U+2066 to U+2069
        {"a\xe2\x80\xa8" "b\xe2\x80\xa9", "a?b?"},   // line and paragraph separators
        {"\x9b" "2J", "?2J"},                        // a lone C1 byte, CSI to an 8-bit terminal
        {"\xff\xc0\xaf", "???"},                     // not a lead byte; an overlong '/'
        {"\xed\xa0\x80", "???"},                     // a surrogate
        {"ab\xe2\x80", "ab??"},                      // cut short
        {"\x1b[1m\x7f", "?[1m?"},                    // C0 and DEL
        {"caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x9a\x97", "caf\xc3\xa9 \xe2\x86\x92 \xf0\x9f\x9a\x97"},
        {"\xe2\x80\xaf" "x", "\xe2\x80\xaf" "x"},    // U+202F, a space past the overrides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        PlayInput::Command command;
        std::string error;
        EXPECT_FALSE(PlayInput::TryParse(std::string("say ") + c.text, command, error));
        // The closing ">: " is part of the prefix, so extra characters left at the end of the echo
        // fail too.
        EXPECT_EQ(error.rfind(std::string("Unknown command <say ") + c.shown + ">: ", 0), 0u) << error;
        EXPECT_EQ(PlayInterface::Quoted(c.text), std::string("\"") + c.shown + "\"");
    }
}

TEST(PlayInputTest, AddedVerbsParseWithTheirWords) {
    // Starts from an empty registry, since the exact error texts below list whichever verbs are
    // registered.
    PlayVerbs::Clear();
    PlayVerbs::Add("buy", "buy ID", [](const std::vector<std::string>&, PlayVerbs::Context&) {});
    PlayVerbs::Add("shop", "shop", [](const std::vector<std::string>&, PlayVerbs::Context&) {});
    PlayInput::Command command;
    std::string error;
    ASSERT_TRUE(PlayInput::TryParse(" buy  tv_coins_small\r", command, error)) << error;
    EXPECT_EQ(command.kind, Kind::Verb);
    // The verb itself is the first word; repeated spaces and the trailing carriage return leave no
    // empty words.
    EXPECT_EQ(command.words, (std::vector<std::string>{"buy", "tv_coins_small"}));
    // A board verb keeps its own meaning; an unknown one lists the added verbs.
    ASSERT_TRUE(PlayInput::TryParse("hint", command, error));
    EXPECT_EQ(command.kind, Kind::Hint);
    EXPECT_FALSE(PlayInput::TryParse("sell 1", command, error));
    EXPECT_EQ(error, "Unknown command <sell 1>: X Y, hint, siren, wait S, restart, buy ID, shop or quit (see docs/play.md)");
    PlayVerbs::Clear();
    // With the registry emptied, the same verb is unknown again and its usage leaves the list.
    EXPECT_FALSE(PlayInput::TryParse("buy x", command, error));
    EXPECT_EQ(error, "Unknown command <buy x>: X Y, hint, siren, wait S, restart or quit (see docs/play.md)");
}

TEST(PlayInputTest, StartArguments) {
    PlayCommand::Arguments arguments;
    std::string error;
    // Without a level the saved main level is played.
    ASSERT_TRUE(PlayCommand::TryParse({}, arguments, error));
    // 0 stands for no level given, which is why an explicit "0" is among the refused arguments
    // below.
    EXPECT_EQ(arguments.level, 0);
    ASSERT_TRUE(PlayCommand::TryParse({"7", "--data", "/tmp/x"}, arguments, error));
    EXPECT_EQ(arguments.level, 7);
    EXPECT_EQ(arguments.data, "/tmp/x");
    EXPECT_FALSE(arguments.gameServer);
    ASSERT_TRUE(PlayCommand::TryParse({"--game-server", "2"}, arguments, error)) << error;
    EXPECT_TRUE(arguments.gameServer);
    EXPECT_EQ(arguments.level, 2);
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"one"}, {"0"}, {"-3"}, {"1", "2"}, {"--data"}, {"--frames", "3"}, {"3x"}}) {
        SCOPED_TRACE(bad[0]);
        PlayCommand::Arguments out;
        EXPECT_FALSE(PlayCommand::TryParse(bad, out, error));
        EXPECT_FALSE(error.empty());
    }
}

// The count tells the caller how many bytes to drop. None with 0 means an escape sequence is still
// incomplete and needs more bytes, as with "\x1b["; None with a count means an unknown key to
// skip, as with "\x1b[Z" and its 3 bytes.
TEST(PlayInputTest, TerminalKeys) {
    using Key = PlayTerminal::Key;
    const struct {
        std::string bytes;
        Key key;
        std::size_t used;
    } cases[] = {
        {"\x1b[A", Key::Up, 3},   {"\x1b[B", Key::Down, 3}, {"\x1b[C", Key::Right, 3}, {"\x1bOD", Key::Left, 3},
        {" ", Key::Tap, 1},       {"h", Key::Hint, 1},      {"s", Key::Siren, 1},      {"r", Key::Restart, 1},
        {"w", Key::Wait, 1},      {"q", Key::Quit, 1},      {"\x04", Key::End, 1},     {"\x03", Key::End, 1},
        {"\x1b[", Key::None, 0},  {"\x1b", Key::None, 0},   {"x", Key::None, 1},       {"\x1b[Z", Key::None, 3},
    };
    for (const auto& c : cases) {
        // No row expects 99, so a Decode that leaves the count unwritten fails.
        std::size_t used = 99;
        EXPECT_EQ(PlayTerminal::Decode(c.bytes, used), c.key) << c.bytes;
        EXPECT_EQ(used, c.used) << c.bytes;
    }
}

}  // namespace
}  // namespace Trevalo
