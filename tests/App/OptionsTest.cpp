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

}  // namespace
}  // namespace Trevalo
