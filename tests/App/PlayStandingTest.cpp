#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/UI/InputField.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

using namespace Quorvik::Engine;

// `trevalo play` past level 10 with the lobby's welcomes seen and a Bronze board running: the
// player sixth with 40 cups behind Leo, and a level-one win worth a cup.
class PlayStandingTest : public OfflineRun {
protected:
    void TearDown() override {
        Vantor::InputField::ResetKeyboard();
        OfflineRun::TearDown();
    }
    std::string Run(const std::string& script, int32_t level = 0) { return RunPlay(script, level).out; }
    void Prepare() {
        const std::string first = PlayLevelOne("0 1\n2 1\npress ButtonNext\nquit\n");
        ASSERT_NE(first.find("Lobby  level 2"), std::string::npos) << first;
        MoneyTypeExtension::Currencies();
        DataTrevalo document;
        ASSERT_TRUE(document.TryJsonString(Stored()));
        document.statistics->SetLong("levelsProgression", 11);
        const FeatureType seen = FeatureType::DailyReward | FeatureType::Garage | FeatureType::PlayerProfile |
                                 FeatureType::LeaderboardChallenge | FeatureType::OfferNoAds | FeatureType::BoosterSpeed |
                                 FeatureType::RaceChallenge | FeatureType::FortuneWheel | FeatureType::DailyQuests;
        const std::string uid = document.uid;
        ScoreBoard::UserList users;
        for (int32_t place = 1; place <= 29; ++place) {
            const int64_t score = place <= 4 ? 210 - 10 * place : place == 5 ? 40 : 45 - place;
            const std::string name = place == 5 ? "Leo" : "Bot" + std::to_string(place);
            users.push_back(ScoreBoardUser::New("Bronze", std::chrono::seconds(0), std::to_string(place), name, "", score));
            if (place == 5) users.push_back(ScoreBoardUser::New("Bronze", std::chrono::seconds(0), uid, "Me", "", 40));
        }
        ScoreBoard::RewardList rewards;
        rewards.push_back(ScoreBoardReward::New(1, CostValue::New({MoneyValue::New(MoneyType::Coins, 500)})));
        const TimeSpan interval = std::chrono::seconds(604800);
        const TimeTable active(TimeSpan::zero(), interval, TimeSpan::zero());
        ScoreTournament board("Bronze", TimeSpan::zero(), active, uid, users, rewards, true);
        document.leaderboard = std::make_shared<DataLeaderboard>(TimeSpan::zero(), "Bronze", board.ToData(), 10);
        document.statistics->SetFeatures("seenFeature", seen);
        Store(document.ToJsonString());
        // The arrival's own presentations, once: the day's gift and the proposed vehicle.
        const std::string arrival = Run("daily claim\nwait 3\npress ButtonBack\nquit\n");
        ASSERT_NE(arrival.find("Pressed ButtonBack"), std::string::npos) << arrival;
    }
};

// The win's popup shows the board around the player at the old place (the floating row in the
// middle of the window, below the league-up divider); after Next the row has taken its cup and
// the excerpt is drawn again at the place it ends on, before the lobby.
TEST_F(PlayStandingTest, AWinShowsTheExcerptAtTheOldPlaceAndThenAtTheNewOne) {
    Prepare();
    const std::string text = Run("0 1\n2 1\npress ButtonNext\nquit\n", 1);
    const std::size_t before = text.find("Standings\n  4  Bot4  [Cups] ");
    ASSERT_NE(before, std::string::npos) << text;
    EXPECT_NE(text.find("\n-- up --\n> 6  Player357  [Cups] 40  +500 [Coins]\n  7  ", before), std::string::npos)
        << text.substr(before);
    const std::size_t pressed = text.find("Pressed ButtonNext", before);
    ASSERT_NE(pressed, std::string::npos) << text;
    const std::size_t after = text.find("Standings\n", pressed);
    ASSERT_NE(after, std::string::npos) << text.substr(pressed);
    EXPECT_NE(text.find("> 6  Player357  [Cups] 41  +500 [Coins]\n", after), std::string::npos) << text.substr(after);
    EXPECT_NE(text.find("Lobby  level 11", after), std::string::npos) << text.substr(after);
}

// The profile from the lobby: a rename typed into the name popup shows on the screen and on the
// league's row, and stays for the next run; typing with no input focused changes nothing.
TEST_F(PlayStandingTest, ARenameTypedOnTheProfileShowsOnTheBoardAndStays) {
    Prepare();
    const std::string text = Run(
        "tab map\ntype Bob\npress FeatureProfile\npress ButtonEditName\ntype Ana\npress ButtonSave\n"
        "tab leaderboard\nquit\n");
    EXPECT_NE(text.find("No text input has the keyboard: nothing typed\n"), std::string::npos) << text;
    const std::size_t screen = text.find("Screen GUIScreenProfile\n");
    ASSERT_NE(screen, std::string::npos) << text;
    // The HUD gives way to the profile: its top row hidden, the overlay over the tabs.
    const std::size_t hud = text.find("HUD GUIHudLobby\n", screen);
    ASSERT_NE(hud, std::string::npos) << text.substr(screen);
    EXPECT_EQ(text.find("  button OverlayButton refused\n  button TabShop\n", hud), text.find('\n', hud) + 1) << text.substr(hud);
    EXPECT_NE(text.find("  text Name \"Player357\"\n", screen), std::string::npos) << text.substr(screen);
    const std::size_t typed = text.find("Typed \"Ana\"\n", screen);
    ASSERT_NE(typed, std::string::npos) << text.substr(screen);
    const std::size_t saved = text.find("Pressed ButtonSave", typed);
    ASSERT_NE(saved, std::string::npos) << text.substr(typed);
    EXPECT_NE(text.find("Popup none\nScreen GUIScreenProfile\n", saved), std::string::npos) << text.substr(saved);
    EXPECT_NE(text.find("  text Name \"Ana\"\n", saved), std::string::npos) << text.substr(saved);
    EXPECT_NE(text.find("> 6  Ana  [Cups] 40", saved), std::string::npos) << text.substr(saved);

    const std::string again = Run("tab leaderboard\nquit\n");
    EXPECT_NE(again.find("> 6  Ana  [Cups] 40"), std::string::npos) << again;
}

// Share names the capture after the clock's second, with no milliseconds.
TEST_F(PlayStandingTest, ShareCapturesTheProfileUnderTheClocksSecond) {
    Prepare();
    const std::string text = Run("tab map\npress FeatureProfile\npress ButtonShare\nquit\n");
    const std::regex shared("Shared PlayerProfile-\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.jpg\n");
    EXPECT_TRUE(std::regex_search(text, shared)) << text;
}

}  // namespace
}  // namespace Trevalo
