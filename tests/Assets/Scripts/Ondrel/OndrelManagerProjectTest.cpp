#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelAudioAdsTrigger.h"
#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace {

class OndrelManagerProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        manager = Vantor::SceneObject::Create("Ondrel")->AddComponent<OndrelManagerProject>();
    }
    void TearDown() override {
        Quorvik::Third::OndrelSettings::fallback = {};
        Vantor::Prefs::DeleteKey(OndrelManagerProject::InterCountKey);
        Vantor::Prefs::DeleteKey(OndrelManagerProject::RewardedCountKey);
        Vantor::Player::Reset();
    }
    void Begin() {
        [](OndrelManagerProject* m, std::optional<bool>& out) -> Vantor::Task<void> {
            out = co_await m->ThirdManagerInit({}, {});
        }(manager, done);
    }

    OndrelManagerProject* manager = nullptr;
    std::optional<bool> done;
};

// The start-up waits for the init call; the launch screen's skip lets it go on with the current
// configuration (here none, so it ends as a failure instead of waiting for good).
TEST_F(OndrelManagerProjectTest, TheStartUpWaitsForTheInitCallOrTheSkip) {
    Begin();
    Vantor::Player::Step(5);
    EXPECT_FALSE(done);
    manager->SkipInitCallWaiting();
    Vantor::Player::Step(2);
    ASSERT_TRUE(done);
    EXPECT_FALSE(*done);
    EXPECT_TRUE(manager->IsInitCallWaitDone());
    manager->SkipInitCallWaiting();  // later calls change nothing
    manager->OnInitCallFetched();
}

TEST_F(OndrelManagerProjectTest, AFetchedInitCallEndsTheWait) {
    manager->OnInitCallFetched();
    Begin();
    Vantor::Player::Step(2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(manager->IsAudioAdAllowed("p"));
    bool answer = true;
    manager->ShowAudioAd("p", [&](bool shown) { answer = shown; });
    EXPECT_FALSE(answer);
    EXPECT_EQ(manager->GetGameProgress(), 0);
}

// The game's entries of the "Ondrel" menu: the HyprMX switch and the watch counters, whose
// buttons store the count read when the window was built plus their step.
TEST_F(OndrelManagerProjectTest, TheWatchCountsWindowStoresTheCountReadWhenBuiltPlusItsStep) {
    Vantor::Prefs::SetInt(OndrelManagerProject::InterCountKey, 5);
    OndrelManagerProject::SetRewardedCount(2);
    Quorvik::Engine::DevRecorder recorder;
    manager->Dev_OnDebug(recorder);
    const auto page = recorder.PageTexts("Ondrel");
    ASSERT_GE(page.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(page.end() - 2, page.end()),
              (std::vector<std::string>{"HyprMX Test Mode<False>", "Ad Watch Counts"}));
    EXPECT_EQ(recorder.WindowTexts("Ondrel", "Ad Watch Counts"),
              (std::vector<std::string>{"Interstitial: 5", "Rewarded: 2", "Inter +1", "Inter +10", "Inter +50", "Inter +100",
                                        "Inter = 0", "Rewarded +1", "Rewarded +10", "Rewarded = 0"}));

    // One build of the window, pressed in turn.
    const auto window = recorder.Window("Ondrel", "Ad Watch Counts");
    auto press = [&window](const std::string& text) {
        for (const auto& element : window)
            if (element.text == text && element.action) element.action();
    };
    press("Inter +10");
    press("Inter +10");
    EXPECT_EQ(Vantor::Prefs::GetInt(OndrelManagerProject::InterCountKey), 15);
    press("Rewarded +1");
    EXPECT_EQ(Vantor::Prefs::GetInt(OndrelManagerProject::RewardedCountKey), 3);
    press("Inter = 0");
    EXPECT_EQ(Vantor::Prefs::GetInt(OndrelManagerProject::InterCountKey), 0);
}

// The "Audio Ads" window ends with the game's trigger entries, also without a controller.
TEST_F(OndrelManagerProjectTest, TheAudioWindowEndsWithTheTriggerEntries) {
    Quorvik::Engine::DevRecorder recorder;
    manager->Dev_OnDebug(recorder);
    const auto window = recorder.WindowTexts("Ondrel", "Audio Ads");
    // No settings asset is loaded: the label, then the trigger's entries, and nothing else.
    ASSERT_EQ(window.size(), 5u);
    EXPECT_EQ(window[0], "Audio ads config is not available");
    EXPECT_EQ(std::vector<std::string>(window.end() - 4, window.end()),
              (std::vector<std::string>{"Icon Preview<False>",
                                        "Armed: none, played: none\nWatching: none, remaining: 0s\nPlaying: False, allow: False\n",
                                        "Skip delay", "Reset level lock"}));
    // The audio-ad watch is refused in this game: the trigger's watch is dropped.
    manager->AudioAdsTrigger().watchingLevel = "3";
    manager->AudioAdsTrigger_OnWatch();
    EXPECT_FALSE(manager->AudioAdsTrigger().watchingLevel);
}

TEST(OndrelAudioAdsTriggerTest, AWatchOnlyCountsWhileOneIsRunning) {
    OndrelAudioAdsTrigger trigger;
    trigger.SkipDelay();
    EXPECT_EQ(trigger.remaining, 0);  // not armed
    trigger.armedLevel = "4";
    trigger.remaining = 9;
    trigger.SkipDelay();
    EXPECT_EQ(trigger.remaining, 1);
    trigger.Watched(true);  // no watch running
    EXPECT_EQ(trigger.armedLevel, "4");
    EXPECT_FALSE(trigger.playedLevel);
    trigger.watchingLevel = "4";
    trigger.Watched(false);
    EXPECT_EQ(trigger.armedLevel, "4");
    EXPECT_FALSE(trigger.watchingLevel);
    trigger.watchingLevel = "4";
    trigger.Watched(true);
    EXPECT_EQ(trigger.playedLevel, "4");
    EXPECT_FALSE(trigger.armedLevel);
    EXPECT_FALSE(trigger.watchingLevel);
    EXPECT_EQ(trigger.Report().substr(0, 27), "Armed: none, played: 4\nWatc");
    trigger.ResetPlayed();
    EXPECT_FALSE(trigger.playedLevel);
}

}  // namespace
