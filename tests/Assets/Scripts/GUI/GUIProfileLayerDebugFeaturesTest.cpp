#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/DebugPagesFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/GUI/GUIPopupMeetVehicle.h"
#include "Assets/Scripts/GUI/GUIProfileLayerDebug.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Assets/Scripts/GUI/IPopupVictory.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Assets/Scripts/Features/HardmodeData.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"

namespace {

using namespace Quorvik::Engine;
using DebugTests::DebugPagesTest;

// The whole board is expected as one logged text, with a header line and then one numbered line
// for each user: Ann with 30 before Bob with 10.
TEST_F(DebugPagesTest, LeadersAreLoggedOneLineEach) {
    DevCapture capture;
    ScoreBoard board("league", TimeSpan::zero(), TimeTable{}, "me",
                     {ScoreBoardUser::New("league", TimeSpan::zero(), "me", "Ann", "", 30),
                      ScoreBoardUser::New("league", TimeSpan::zero(), "b2", "Bob", "", 10)},
                     {}, true);
    GUIProfileLayerDebug::LogLeaderboardLeaders(layer, board);
    const auto texts = capture.Texts();
    // Searches all captured texts, since others may be logged too. On failure the last one is
    // printed, with a guard because back() is undefined on an empty list.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("Board type: league\n1: Ann, id = me\n2: Bob, id = b2") != std::string::npos;
    })) << (texts.empty() ? std::string() : texts.back());
}

// The hard-mode screen's welcomes, without its grids.
class WelcomedHardmode : public GUIScreenHardmode {
public:
    // Holds the track of each welcome in call order, so a repeated return to the screen shows as a
    // second entry.
    std::vector<LevelType> welcomed;
    int shown = 0;
    void Welcome(LevelType type, const VictoryBank& victoryBank, Action onReward) override {
        welcomed.push_back(type);
        EXPECT_TRUE(victoryBank.IsEmpty()) << "no reward animation";
        (void)onReward;
    }
    // Goes straight to the abstract screen's version, skipping the hard-mode screen's own, so the
    // screen really opens while its grids are left out.
    void ShowScreen(Action callback) override {
        ++shown;
        GUIAbstractScreen::ShowScreen(std::move(callback));
    }
};

// Three unpassed basic levels: a pass of five takes the three and stops, then goes back to the
// hard-mode screen on the basic track; a further pass shows it again.
TEST_F(DebugPagesTest, HardPassesTheUnpassedLevelsAndReturnsToTheScreen) {
    HardmodeTests::Import(15, 15);
    Statistics()->LevelsProgression(41);
    DataList<DataHardmodeLevel> basic, superLevels;
    for (int32_t n = 1; n <= 15; ++n) {
        // Levels 1 to 12 are flagged as done, which leaves 13, 14 and 15 for the button to pass.
        basic.push_back(std::make_shared<DataHardmodeLevel>(n, n, n <= 12, n <= 12));
        superLevels.push_back(std::make_shared<DataHardmodeLevel>(n, n, false, false));
    }
    const auto section = HardmodeTests::Install(
        Root(), std::make_shared<DataHardmode>(1, 1, basic, superLevels, DataList<DataHardmodeReward>(), DataList<DataHardmodeReward>(), 0, 0, 0, 0));
    auto* screen = View("GUIScreenHardmode")->AddComponent<WelcomedHardmode>();
    Vantor::Player::Step(3);
    // Held as they are now: passing the last of the track moves its window on.
    ProfileHardmode::LevelList unpassed;
    // Copies the shared pointers, so the three levels can still be checked after the section has
    // replaced its window.
    for (const auto& level : section->LevelsBasic())
        if (level && !level->IsPass()) unpassed.push_back(level);
    ASSERT_EQ(unpassed.size(), 3u);
    // Counters are compared with their values before the press: "Hard +5" must add 3 to the basic
    // count and nothing to the super one.
    const int32_t hard = Statistics()->LevelsHard(), super = Statistics()->LevelsSuperHard();

    ASSERT_TRUE(Press("Hardmode", "Hard +5"));
    StepUntil([&] { return screen->IsOpen(); }, 240);
    for (const auto& level : unpassed) EXPECT_TRUE(level->IsPass()) << level->Number();
    for (const auto& level : section->LevelsSuper()) EXPECT_FALSE(level && level->IsPass()) << level->Number();
    EXPECT_EQ(Statistics()->LevelsHard(), hard + 3);
    EXPECT_EQ(Statistics()->LevelsSuperHard(), super);
    EXPECT_EQ(screen->welcomed, std::vector<LevelType>{LevelType::HardmodeBasic});
    EXPECT_TRUE(screen->IsOpen());

    ASSERT_TRUE(Press("Hardmode", "Hard +1"));
    // A fixed number of frames, because the screen is already open and waiting for IsOpen would
    // return at once.
    Vantor::Player::Step(240);
    EXPECT_EQ(screen->welcomed, (std::vector<LevelType>{LevelType::HardmodeBasic, LevelType::HardmodeBasic}));
    EXPECT_EQ(screen->shown, 2);
    EXPECT_TRUE(screen->IsOpen());
    Vantor::Object::DestroyImmediate(screen->sceneObject());
}

// A currency missing from the cost counts as 0, so banks with and without cups can be compared
// directly.
int32_t Amount(const CostValue& cost, MoneyType type) {
    MoneyValue value;
    return cost.TryGet(EnumUtils::Name(type), value) ? static_cast<int32_t>(value.Precision()) : 0;
}

// A victory popup that keeps what the sequence hands it.
class HeldVictory : public GUIPopup, public IPopupVictory {
public:
    // Every prepared bank is copied, so a second Prepare would be noticed.
    std::vector<VictoryBank> prepared;
    // Kept for the test to call: ready claims the reward, sequence ends the popup. Nothing happens
    // after opening until the test calls them.
    IPopupVictory::Callback ready, sequence;
    void Prepare(const VictoryBank& bank) override { prepared.push_back(bank); }
    void WaitPrepare(IPopupVictory::Callback callback) override { (void)callback; }
    void WaitSequence(IPopupVictory::Callback callback) override { sequence = std::move(callback); }
    void OnReadyReward(IPopupVictory::Callback callback) override { ready = std::move(callback); }
};

TEST_F(DebugPagesTest, VictoryRewardOpensThePopupOverTheBankAndItsClaimBanks) {
    layer->instantVictory = true;
    auto* popup = View(GUIVictoryLayer::TypeVictory())->AddComponent<HeldVictory>();
    Vantor::Player::Step(3);
    Give(MoneyType::Coins, 50);
    // Taken before the press, as the baseline for both the popup's starting amounts and the later
    // claim.
    const CostValue bank = layer->BankValue();
    const int32_t coins = Balance(MoneyType::Coins);

    ASSERT_TRUE(Press("Victory", "Victory +30cups +20coins"));
    StepUntil([&] { return popup->IsOpen(); }, 240);
    ASSERT_TRUE(popup->IsOpen());
    ASSERT_EQ(popup->prepared.size(), 1u);
    const VictoryBank& shown = popup->prepared.front();
    for (const MoneyType type : {MoneyType::Coins, MoneyType::Cups})
        EXPECT_EQ(Amount(shown.BankInitial(), type), Amount(bank, type)) << EnumUtils::Name(type);
    // The popup is shown the bank as it will be after the reward, while its starting amounts still
    // match the untouched bank.
    EXPECT_EQ(Amount(shown.BankVictory(), MoneyType::Cups), Amount(bank, MoneyType::Cups) + 30);
    EXPECT_EQ(Amount(shown.BankVictory(), MoneyType::Coins), Amount(bank, MoneyType::Coins) + 20);
    // Opening banks nothing yet.
    EXPECT_EQ(Balance(MoneyType::Coins), coins);

    // The claim banks what the popup hands back (here a doubled reward), not the prepared one.
    ASSERT_TRUE(popup->ready);
    // Coins rise by the 40 passed in here, not by the 20 on the button, so the amount banked comes
    // from the callback's argument.
    popup->ready(VictoryBank::NewReward(bank, Cost({{MoneyType::Cups, 60}, {MoneyType::Coins, 40}}), "debug"));
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 40);

    // Its end only hides it: no victory transition, nothing more banked.
    ASSERT_TRUE(popup->sequence);
    popup->sequence(shown);
    // Waits for the closing transition as well, since the popup is destroyed shortly after.
    StepUntil([&] { return !popup->IsOpen() && !popup->InTransition(); }, 240);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(layer->victories, 0);
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 40);
    Vantor::Object::DestroyImmediate(popup->sceneObject());
}

TEST_F(DebugPagesTest, CupsRaiseTheLeagueScoreAndRaceButtonsWaitForAnActiveBoard) {
    auto* league = Root()->Segment<ProfileLeaderboard>();
    auto* race = Root()->Segment<ProfileRace>();
    ASSERT_NE(league, nullptr);
    ASSERT_NE(race, nullptr);
    HardmodeTests::Asset<ProgressSettings>()->ImportSheet(
        *HardmodeTests::Sheet("PROGRESS\nFEATURE\n5,LeaderboardChallenge,false,false,None,false\nFEATURE\nPROGRESS\n"));
    int32_t unlock = 0;
    ASSERT_TRUE(ProgressSettings::LevelFeature(FeatureType::LeaderboardChallenge, unlock));
    // Sets progress to the level at which the leaderboard feature unlocks, read back from the
    // imported settings, and never below 1.
    Statistics()->LevelsProgression(std::max(unlock, 1));
    const std::string uid = Root()->UserId();
    league->leaderBoard = LeagueTests::Board(uid, {{uid, 1}, {"b2", 400}}, {}, std::chrono::seconds(60));
    ASSERT_TRUE(Press("Leaderboard", "Cups +1000"));
    ScoreBoard::Leader leader;
    ASSERT_TRUE(league->leaderBoard->User(uid, leader));
    // 1 + 1000 = 1001; the next button takes 50 off, giving 951.
    EXPECT_EQ(std::get<2>(leader)->Score(), 1001);
    ASSERT_TRUE(Press("Leaderboard", "Cups -50"));
    ASSERT_TRUE(league->leaderBoard->User(uid, leader));
    EXPECT_EQ(std::get<2>(leader)->Score(), 951);

    // An open race whose time is up: its buttons are there and change nothing.
    race->raceBoard = LeagueTests::Board(uid, {{uid, 5}}, {}, std::chrono::seconds(0), "race");
    // The board exists but has no time left, so the race is not active: the press succeeds and the
    // score stays at 5.
    ASSERT_FALSE(race->IsActive());
    ASSERT_TRUE(Press("Race", "Level +10"));
    ASSERT_TRUE(race->raceBoard->User(uid, leader));
    EXPECT_EQ(std::get<2>(leader)->Score(), 5);
    race->raceBoard = nullptr;
    league->leaderBoard = nullptr;
}

// A popup that shows at once, keeping the vehicle it was prepared with.
class HeldMeet : public GUIPopupMeetVehicle {
public:
    // Both overrides call the base popup directly, bypassing the vehicle popup's own show and hide
    // steps; the prepared vehicle is still kept by the parent class.
    void ShowPopup(Action callback) override { GUIPopup::ShowPopup(std::move(callback)); }
    void HidePopup(Action callback) override { GUIPopup::HidePopup(std::move(callback)); }
};

TEST_F(DebugPagesTest, MeetShowsThePopupWithThatVehicle) {
    auto* garage = Root()->Segment<ProfileGarage>();
    // Clears the garage so that it holds just the two vehicles added below. The one asked for is
    // second, so a popup that simply took the first would fail.
    garage->ClearItems<ProfileGarageVehicle>();
    for (const VehicleType type : {VehicleType::RedSedan, VehicleType::YellowSedan}) {
        GarageSettings::Vehicle setup;
        setup.type = type;
        setup.conditionType = AccessCondition::Progress;
        setup.conditionValue = "3";
        garage->AppendItems<ProfileGarageVehicle>({ProfileGarageVehicle::New(setup, false, false)});
    }
    auto* meet = View("GUIPopupMeetVehicle")->AddComponent<HeldMeet>();
    Vantor::Player::Step(3);
    ASSERT_TRUE(Press("Garage", "Meet YellowSedan"));
    StepUntil([&] { return meet->IsOpen(); }, 240);
    EXPECT_TRUE(meet->IsOpen());
    ASSERT_NE(meet->Vehicle(), nullptr);
    EXPECT_EQ(meet->Vehicle()->Type(), VehicleType::YellowSedan);
    // The popup is hidden and given ten frames to close before its object is destroyed.
    GUIPopup::Hide();
    Vantor::Player::Step(10);
    Vantor::Object::DestroyImmediate(meet->sceneObject());
}


}  // namespace
