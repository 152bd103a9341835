#include "App/Trevalo/PlayFeedback.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayInput.h"
#include "Runtime/Engine/Audio/AudioObject.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Core/Scene.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::AudioObject;

// The uids of the sounds of `key` playing now, on the pools kept across loads.
void PlayingUids(const std::string& key, std::set<int32_t>& uids) {
    const Vantor::Scene kept = Vantor::SceneManager::PersistentScene();
    if (!kept.IsValid()) return;
    for (Vantor::SceneObject* root : kept.GetRootObjects())
        for (AudioObject* sound : root->GetComponentsInChildren<AudioObject>(true))
            if (sound->Identity() == key && sound->IsPlaying()) uids.insert(sound->Uid());
}

class PlaySoundTest : public OfflineRun {};

// Level 1 won by two taps, then the victory popup's next button: the first tap drives a car off
// with the shipped drive sound, and the view after the press names the lobby music it started.
TEST_F(PlaySoundTest, ATapPlaysAShippedSoundAndAPressPrintsTheSoundItPlayed) {
    std::set<int32_t> drive;
    auto sampled = Quorvik::Engine::GUILauncher::OnLateUpdate().Add([&drive](float, float) { PlayingUids("car_drive", drive); });
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    arguments.data = data.string();
    std::istringstream in("0 1\n2 1\npress ButtonNext\nwait 3\nui\nquit\n");
    std::ostringstream out, err;
    OnPlayClock(arguments);
    const int status = PlayCommand::Run(arguments, in, out, err, false);
    Quorvik::Engine::GUILauncher::OnLateUpdate().Remove(sampled);
    const std::string text = out.str();
    EXPECT_EQ(status, PlayStatus::Completed) << text << err.str();
    ASSERT_FALSE(drive.empty());
    EXPECT_EQ(drive.count(0), 0u);
    // The way to the lobby plays its music once the press's transitions are over: the next view
    // names it.
    const std::size_t pressed = text.find("Pressed ButtonNext\n");
    ASSERT_NE(pressed, std::string::npos) << text;
    const std::size_t view = text.find("HUD ", text.find("Layers open:", text.find("Lobby  level 2", pressed)));
    ASSERT_NE(view, std::string::npos) << text;
    EXPECT_NE(text.find("\nSound main_music_lobby\n", view), std::string::npos) << text;
}

// Level 30: the train sets off as the level opens and runs up to the car on the crossing; the
// next command prints its line once the start is over. Once that car has driven out, the tap
// prints the line of the train setting off again, off the board, before the settled board.
TEST_F(PlaySoundTest, ATrainSettingOffShowsItsStartThenMovingSounds) {
    RunPlay("quit\n", 1);
    std::string save = Stored();
    AtLevel(save, 30, FeaturesBut());
    SeasonOpened(save);
    Store(save);
    const std::string text = RunPlay("daily claim\nwait 3\n8 3\nquit\n", 30).out;
    const std::string train = "C Trn at ";
    std::size_t at = After(text, train + "6 3 look Right goal None  moving  sounds start, moving\n", 0);
    at = After(text, "level 30  moves 5 ", at);
    at = After(text, train + "7 3 look Right goal None  ", at);
    const std::string line = text.substr(at, text.find('\n', at) - at);
    EXPECT_TRUE(line.ends_with("  sounds moving")) << line;
    at = After(text, "level 30  moves 5 ", at);
    // The tap's own lines come before its board.
    at = After(text, train + "7 3 look Right goal None  moving  sounds start, moving away\n", at);
    EXPECT_LT(at, text.find("level 30  moves 4 ", at)) << text;
}

TEST_F(PlaySoundTest, EachSoundIsALineAndNoSoundObjectsGiveNone) {
    std::ostringstream out;
    PlayFeedback::Draw(PlayFeedback::Take(), out);
    PlayFeedback::Draw({"a", "b"}, out);
    EXPECT_EQ(out.str(), "Sound a\nSound b\n");
}

// With sound on every press clicks exactly once: a plain button, and those whose handler hides
// or replaces their view as it acts, on press-down (the settings' Rate and Email, the armed
// hint's close in a level) or on the click (the settings' daily gift entry, the calendar's close).
TEST_F(PlaySoundTest, EveryPressClicksOnceEvenWhenItsHandlerHidesTheButton) {
    RunPlay("quit\n", 1);
    std::string save = Stored();
    AtLevel(save, 4, FeaturesBut());
    Store(save);
    // Today's gift claimed and the arrival's popups closed: the lobby comes up bare.
    RunPlay("daily claim\nwait 3\npress ButtonBack\nquit\n");
    struct Case {
        const char* before;
        const char* button;
        int32_t level;  // 0: the lobby
    };
    const Case cases[] = {
        {"", "ButtonSettings", 0},
        {"press ButtonSettings\n", "ButtonRate", 0},
        {"press ButtonSettings\n", "ButtonEmail", 0},
        {"press ButtonSettings\n", "ButtonDailyGift", 0},
        {"daily\n", "ButtonClose", 0},
        {"press ButtonBonusHint\n", "ButtonHintClose", 4},
    };
    for (const Case& press : cases) {
        const std::string script = std::string(press.before) + "press " + press.button + "\nquit\n";
        const std::string text = RunPlay(script, press.level).out;
        const std::size_t at = text.find(std::string("Pressed ") + press.button + "\n");
        ASSERT_NE(at, std::string::npos) << press.button << "\n" << text;
        const std::string after = text.substr(at);
        EXPECT_NE(after.find("\nFeedback sound gui_button_click, haptic LightImpact\n"), std::string::npos) << press.button << "\n" << after;
        std::size_t clicks = 0;
        for (std::size_t from = after.find("gui_button_click"); from != std::string::npos; from = after.find("gui_button_click", from + 1))
            ++clicks;
        EXPECT_EQ(clicks, 1u) << press.button << "\n" << after;
    }
}

}  // namespace
}  // namespace Trevalo
