/*
 * Checks how command-line words become an Options value, an error message or an exit status. The
 * parsing tests call Options::TryParse directly and read the filled fields or the error string.
 * The tool tests go through Program::Main by way of Call, so they also fix the status and which
 * stream the text lands on. They compare with Options::Usage() itself, so rewording the usage
 * breaks only the test that spells its phrases out.
 */
#include "App/Trevalo/Options.h"
#include "App/Trevalo/Program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Trevalo {
namespace {

TEST(OptionsTest, ParsesEveryOption) {
    Options options;
    std::string error;
    ASSERT_TRUE(Options::TryParse(
        {"--frames", "10", "--data", "/tmp/d", "--device", "p.json", "--commands", "-", "--help"}, options, error));
    EXPECT_EQ(options.frames, 10);
    EXPECT_EQ(options.data, "/tmp/d");
    EXPECT_EQ(options.device, "p.json");
    // The lone dash is taken as the value of --commands, not as an option of its own.
    EXPECT_EQ(options.commands, "-");
    EXPECT_TRUE(options.help);
}

TEST(OptionsTest, DefaultsRunUnbounded) {
    Options options;
    std::string error;
    ASSERT_TRUE(Options::TryParse({}, options, error));
    // Without --frames the optional stays empty, which a caller can tell from a parsed 0.
    EXPECT_FALSE(options.frames.has_value());
    EXPECT_FALSE(options.help);
}

TEST(OptionsTest, RefusesBadArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // An empty value counts as a missing one, and a number must use up its whole word: "10x" is
    // refused rather than read as 10.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames needs a whole number of frames, not: -1"},
        {{"--frames", "10x"}, "--frames needs a whole number of frames, not: 10x"},
        {{"--data", ""}, "--data needs a value"},
        {{"--commands"}, "--commands needs a value"},
        {{"--fast"}, "unknown option: --fast"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so an error left by the case before cannot satisfy the comparison.
        Options options;
        std::string error;
        EXPECT_FALSE(Options::TryParse(c.args, options, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

// The help says what play does without LEVEL and sends to the guide for its commands, rather
// than a list of them that falls behind.
TEST(OptionsTest, HelpSaysPlayGoesOnFromTheSavedProfileAndWhereItsCommandsAreListed) {
    const std::string usage = Options::Usage();
    const std::string play =
        "  play [LEVEL]         play LEVEL, or without it go on from the saved profile: a cursor\n"
        "                       in a terminal (arrows, space taps, h hint, s siren, w wait,\n"
        "                       r restart, q quit); else\n"
        "                       one command a line (docs/play.md lists them);\n";
    // A substring search leaves the rest of the usage free to change, but the spacing and line
    // breaks of this entry must match exactly.
    EXPECT_NE(usage.find(play), std::string::npos) << usage;
    EXPECT_NE(usage.find("(default: $XDG_DATA_HOME/trevalo or ~/.local/share/trevalo)"), std::string::npos) << usage;
    EXPECT_EQ(usage.find("1 by default"), std::string::npos) << usage;
    EXPECT_EQ(usage.find("wait S, restart, quit"), std::string::npos) << usage;
}

struct Called {
    int status;
    std::string out;
    std::string err;
};

// The program's main on these arguments, its standard streams captured.
Called Call(std::vector<std::string> args) {
    // Inserted before any pointer is taken: growing the vector afterwards could move the strings
    // and leave argv dangling.
    args.insert(args.begin(), "trevalo");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = Program::Main(static_cast<int>(argv.size()), argv.data());
    std::string out = ::testing::internal::GetCapturedStdout();
    // Both captures end before the return, as GoogleTest allows one capture per stream at a time
    // and the next Call starts new ones.
    return {status, std::move(out), ::testing::internal::GetCapturedStderr()};
}

// Every tool answers --help and -h with the usage and status 0, and runs nothing.
TEST(OptionsTest, EveryToolAnswersHelpWithTheUsage) {
    const std::vector<std::vector<std::string>> calls = {
        {"--help"},          {"-h"},        {"play", "--help"},  {"play", "-h"}, {"play", "3", "--data", "/nowhere", "--help"},
        {"board", "--help"}, {"level", "--help"}, {"level", "encode", "--help"}, {"levels", "check", "--help"},
        {"levels", "-h"},
    };
    for (const auto& args : calls) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const Called called = Call(args);
        EXPECT_EQ(called.status, 0);
        // Equality, not a search: a tool that printed anything besides the usage would fail here.
        EXPECT_EQ(called.out, Options::Usage());
        EXPECT_EQ(called.err, "");
    }
}

// The level check reads the data folder only: any other option is refused with the usage.
TEST(OptionsTest, LevelsCheckTakesTheDataFolderOnly) {
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"levels", "check", "--frames", "5"}, "unknown option: --frames"},
        {{"levels", "check", "--device", "x"}, "unknown option: --device"},
        {{"levels", "check", "--data", "d", "--commands", "y"}, "unknown option: --commands"},
        {{"levels", "check", "--data"}, "--data needs a value"},
        {{"levels", "check", "extra"}, "unknown option: extra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Called called = Call(c.args);
        EXPECT_EQ(called.status, 2);
        EXPECT_EQ(called.out, "");
        // The first case expects "trevalo: levels needs: check [--data DIR]: unknown option:
        // --frames", a line break, then the usage, all on the error stream.
        EXPECT_EQ(called.err, "trevalo: levels needs: check [--data DIR]: " + c.error + "\n" + Options::Usage());
    }
}

}  // namespace
}  // namespace Trevalo
