#include "App/Trevalo/Options.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(options.commands, "-");
    EXPECT_TRUE(options.help);
}

TEST(OptionsTest, DefaultsRunUnbounded) {
    Options options;
    std::string error;
    ASSERT_TRUE(Options::TryParse({}, options, error));
    EXPECT_FALSE(options.frames.has_value());
    EXPECT_FALSE(options.help);
}

TEST(OptionsTest, RefusesBadArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames needs a whole number of frames, not: -1"},
        {{"--frames", "10x"}, "--frames needs a whole number of frames, not: 10x"},
        {{"--data", ""}, "--data needs a value"},
        {{"--commands"}, "--commands needs a value"},
        {{"--fast"}, "unknown option: --fast"},
    };
    for (const auto& c : cases) {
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
    EXPECT_NE(usage.find(play), std::string::npos) << usage;
    EXPECT_NE(usage.find("(default: $XDG_DATA_HOME/trevalo or ~/.local/share/trevalo)"), std::string::npos) << usage;
    EXPECT_EQ(usage.find("1 by default"), std::string::npos) << usage;
    EXPECT_EQ(usage.find("wait S, restart, quit"), std::string::npos) << usage;
}

}  // namespace
}  // namespace Trevalo
