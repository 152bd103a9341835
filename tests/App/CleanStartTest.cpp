#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/Program.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Services/Adjust/AdjustFake.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

// A line a clean start may log as a warning, and why; once unless it repeats.
struct Allowed {
    const char* why;
    const char* text;
    bool repeats = false;
};

// The services that have no server in the shipped configuration say so, once each; the tasks a
// quit cancels say so each.
const Allowed Expected[] = {
    {"a task its owner's end cancels: the quit ends every waiting one", "[AsyncBehaviour]:The operation was canceled.",
     true},
    {"the publisher's game server: none is configured", "[PVSSDK][GameServer] no game server configured"},
    {"the remote configuration: no server answers it",
     "[LogoLauncherProject]:Failed to get RemoteConfig, skipping privacy policy update flow"},
    {"the ad SDK waits for the game server's init",
     "]:Failed to wait InitCallFetched, skip waiting"},
    {"the clock sync: the test's network answers no connection", "[DateUtils]:Date error:<>"},
    {"the developer log server: tests running at once share its port",
     "[DevSocket]:Start failed: Failed to setup server ports"},
};

// Every warning, error and exception the run logs.
class Alarms {
public:
    Alarms() {
        id = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType type) {
            if (type == Vantor::LogType::Log) return;
            std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(std::string(Vantor::LogTypeName(type)) + " " + text);
        });
    }
    ~Alarms() { Vantor::Debug::RemoveThreaded(id); }
    Alarms(const Alarms&) = delete;
    Alarms& operator=(const Alarms&) = delete;

    // The lines outside the list, and each listed line seen more than once; with how often.
    std::string Unexpected() {
        std::lock_guard<std::mutex> lock(mutex);
        std::ostringstream report;
        std::vector<int> seen(std::size(Expected), 0);
        for (const auto& line : lines) {
            const auto* allowed = std::find_if(std::begin(Expected), std::end(Expected), [&](const Allowed& entry) {
                return line.rfind("Warning ", 0) == 0 && line.find(entry.text) != std::string::npos;
            });
            if (allowed == std::end(Expected)) report << line << "\n";
            else ++seen[static_cast<size_t>(allowed - std::begin(Expected))];
        }
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i] > 1 && !Expected[i].repeats) report << seen[i] << " times: " << Expected[i].text << " (" << Expected[i].why << ")\n";
        return report.str();
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
    uint64_t id = 0;
};

// A new player's first run of the shipped program on a fresh data folder, offline.
using CleanStartTest = OfflineRun;

TEST_F(CleanStartTest, TwoHundredFramesLogNothingAlarming) {
    Alarms alarms;
    Options options;
    options.frames = 200;
    options.data = data.string();
    ASSERT_EQ(Program::Run(options), 0);
    EXPECT_EQ(alarms.Unexpected(), "");
}

TEST_F(CleanStartTest, AFirstPlayLogsNothingAlarmingAndShowsNoDeveloperPopup) {
    Alarms alarms;
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    arguments.data = data.string();
    std::istringstream in("ui\nquit\n");
    std::ostringstream out, err;
    OnPlayClock(arguments);
    PlayCommand::Run(arguments, in, out, err, false);
    EXPECT_EQ(out.str().find("Developer popup"), std::string::npos) << out.str();
    // A player who never played has no save to report on.
    EXPECT_EQ(out.str().find("Save "), std::string::npos) << out.str();
    EXPECT_EQ(alarms.Unexpected(), "");
}

// What play scripts into the services' fakes goes with its run: a later start in this process
// (the next test's boot) meets no Firebase and an attribution SDK nobody started.
TEST_F(CleanStartTest, APlayRunLeavesTheServiceFakesAsShipped) {
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    arguments.data = data.string();
    std::istringstream in("quit\n");
    std::ostringstream out, err;
    PlayCommand::Run(arguments, in, out, err, false);
    EXPECT_FALSE(Vantor::AdjustFake::Instance().Started());
    Vantor::Player::Reset();
    auto check = Vantor::FirebaseFake::Instance().CheckAndFixDependenciesAsync();
    for (int frame = 0; frame < 5 && !check.IsCompleted(); ++frame) Vantor::Player::Step(1);
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_EQ(check.Result(), Vantor::FirebaseFake::DependencyStatus::UnavilableMissing);
    Vantor::FirebaseFake::Instance().Reset();
}

}  // namespace
}  // namespace Trevalo
