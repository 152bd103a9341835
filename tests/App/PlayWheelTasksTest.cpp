#include "App/Trevalo/PlayTasks.h"
#include "App/Trevalo/PlayWheel.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/FeatureType.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::StandaloneManager;

constexpr const char* Start = "2026-01-01T09:00:00Z";

// Whole runs on a data folder prepared as a player at level 10 would leave it: the tutorial
// passed and every feature seen.
class PlayWheelTasksTest : public OfflineRun {
protected:
    std::string Run(const std::string& script) {
        PlayCommand::Arguments arguments;
        arguments.data = data.string();
        PlayClock::TryParseTime(Start, arguments.clock.emplace());
        std::istringstream in(script);
        std::ostringstream out, err;
        Vantor::Player::Reset();
        PlayCommand::Run(arguments, in, out, err, false);
        return out.str() + err.str();
    }
    void Prepare() {
        Run("quit\n");
        Vantor::Prefs::Open((data / "persistent" / "prefs.sqlite").string());
        std::string text = Vantor::Prefs::GetString(StandaloneManager::PrefsProfile);
        FeatureType seen = FeatureType::None;
        for (const auto& member : Quorvik::Engine::EnumNames<FeatureType>::Members) seen = seen | member.value;
        Replace(text, "\"levelsProgression\":1",
                "\"levelsProgression\":10,\"seenFeature\":\"" + Quorvik::Engine::EnumUtils::Name(seen) + "\"");
        Replace(text, "\"ranks\":{}", "\"ranks\":{},\"tutorialPass\":true,\"tutorialPassSession\":1");
        Replace(text, "\"level\":{\"number\":1,", "\"level\":{\"number\":10,");
        Vantor::Prefs::SetString(StandaloneManager::PrefsProfile, text);
        Vantor::Prefs::Save();
        Vantor::Prefs::Close();
    }
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << "\n" << text;
        text.replace(at, from.size(), to);
    }
    static std::size_t After(const std::string& text, const std::string& part, std::size_t from) {
        const std::size_t at = text.find(part, from);
        EXPECT_NE(at, std::string::npos) << "no <" << part << "> after " << from << " in\n" << text;
        return at == std::string::npos ? from : at;
    }
};

}  // namespace

// A free spin banks its segment and counts the spin task; an hour of play later the wheel has
// a free spin again, and the record keeps the count and the sequence position.
TEST_F(PlayWheelTasksTest, AFreeSpinBanksItsSegmentAndRefillsAfterAnHour) {
    Prepare();
    const std::string text = Run("skip\nnext\nwait 3\ndaily claim\nwait 3\nwheel\nwheel spin\npress ButtonBack\ntasks\npress ButtonBack\n"
                                 "clock +1h\nwait 1\nwheel\nrecord wheel\nquit\n");
    std::size_t at = After(text, "Wheel: 1 free\n", 0);
    at = After(text, "  Segment 5: 200 Coins\n", at);
    at = After(text, "Won segment 5: 200 Coins\n", at);
    at = After(text, "Wheel: next free in ", at);
    at = After(text, "Tasks set 2, ends in ", at);
    at = After(text, "Spin the fortune wheel  1/1", at);
    at = After(text, "Wheel: 1 free\n", at);
    at = After(text, "\"countFree\":1", at);
    EXPECT_NE(text.find("\"sequenceFree\":1", at - 60), std::string::npos) << text;
}

}  // namespace Trevalo
