#include "App/Trevalo/Program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/Trevalo/Options.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Frame/Time.h"

namespace Trevalo {
namespace {

TEST(ProgramTest, BoundedRunLogsStartAndStopThroughTheDeveloperLog) {
    auto data = std::filesystem::temp_directory_path() / "trevalo-program-test";
    std::filesystem::remove_all(data);
    std::vector<std::string> lines;
    Vantor::Debug::SetConsoleWriter([&](const std::string& line) { lines.push_back(line); });
    Vantor::Player::Reset();

    Options options;
    options.frames = 5;
    options.data = data.string();
    EXPECT_EQ(Program::Run(options), 0);
    EXPECT_EQ(Vantor::Time::frameCount(), 5);
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();

    ASSERT_GE(lines.size(), 2u);
    // "[HH:mm:ss]:[Log]:[Trevalo]:..." with the time of formatting.
    EXPECT_EQ(lines.front().substr(10), ":[Log]:[Trevalo]:Start:<com.trevalo.game 1.0.0> device:<LinuxPlayer>");
    EXPECT_EQ(lines.back().substr(10), ":[Log]:[Trevalo]:Stop:<0>");
    EXPECT_TRUE(std::filesystem::exists(data / "persistent" / "prefs.sqlite"));
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace Trevalo
