/*
 * Checks what the analytics senders put on the event bus, first by calling them directly and then
 * by raising the game events that they listen to. The recording bus keeps events in the order they
 * were raised, and the tests compare them as lines of a name followed by its values. Since lines
 * show values as text, typed getters check the number kinds separately. The hook tests start from
 * a full set of game managers and clear the bus before the step they look at, so events from the
 * set-up do not count.
 */
#include "Assets/Scripts/Analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "tests/Assets/Scripts/Analytics/AnalyticsStage.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"

namespace {

using Quorvik::Engine::AdvertisementConst;
using Quorvik::Engine::GameLauncher;

// A changed word here would split a report's history between two spellings, so the table pins the
// exact text.
TEST(AnalyticsWordsTest, EveryEnumerationHasItsWordAndItsFallback) {
    using AM = AnalyticsManagerExtension;
    // Ads and None have no word and give empty text, while an unspecified ad error shares
    // "no_fill" with a real one. With two leagues the first is the old and the second the new:
    // Bronze to Silver is a promotion, Legend to Crystal a relegation, and equal leagues give
    // "stayed".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {AM::ExtAnalytics(MoneyType::Hints), "bulbs"},
        {AM::ExtAnalytics(MoneyType::Vehicle), "car"},
        {AM::ExtAnalytics(MoneyType::Season), "season"},
        {AM::ExtAnalytics(MoneyType::Ads), ""},
        {AM::ExtAnalytics(MoneyType::None), ""},
        {AM::ExtAnalytics(AdvertisementConst::ErrorReason::NoFill), "no_fill"},
        {AM::ExtAnalytics(AdvertisementConst::ErrorReason::Unspecified), "no_fill"},
        {AM::ExtAnalytics(AdvertisementConst::ErrorReason::FailedToLoad), "failed_to_load"},
        {AM::ExtAnalytics(ShopOpenSource::Unknown), "unknown"},
        {AM::ExtAnalytics(ShopOpenTrigger::InsufficientCurrency), "insufficient_currency"},
        {AM::ExtAnalytics(AdvertisementConst::AdFormat::None), ""},
        {AM::ExtAnalytics(AdvertisementConst::AdFormat::Reward), "reward"},
        {AM::ExtAnalytics(LeagueType::Golden), "golden"},
        {AM::ExtAnalytics(LevelType::Progress), "main"},
        {AM::ExtAnalytics(LevelType::HardmodeSuper), "super_hard"},
        {AM::ExtAnalytics(LeagueType::Bronze, LeagueType::Silver), "promotion"},
        {AM::ExtAnalytics(LeagueType::Legend, LeagueType::Crystal), "relegation"},
        {AM::ExtAnalytics(LeagueType::Silver, LeagueType::Silver), "stayed"},
        {AnalyticsSettings::PlacementRewardProposalBoost(BoostType::NoAds), "reward_boost_NoAds"},
        {AnalyticsSettings::PlacementRewardProposalBoost(BoostType::CarSpeed), "reward_boost_speed"},
        {::AnalyticsManager::EventGainVictory(AM::ExtAnalytics(LevelType::Progress)), "victory_main"},
        {::AnalyticsManager::EventGainHardmodeProgress(LevelType::Monthly), "hardmode_progress"},
    };
    // The index in the message finds the row, since several rows expect the same word.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    // Halves go to the even neighbour.
    EXPECT_EQ(::AnalyticsManager::Rounded(2.5f), 2);
    // Together with 2.5 giving 2, this tells the rule apart from rounding halves up, which would
    // give 3 and 4.
    EXPECT_EQ(::AnalyticsManager::Rounded(3.5f), 4);
    // Shows that the fraction is rounded and not cut off.
    EXPECT_EQ(::AnalyticsManager::Rounded(2.6f), 3);
}

// The senders are called with arguments that would otherwise make events, so the empty bus comes
// from the absent profile.
TEST(AnalyticsSendersTest, WithoutAProfileNothingIsSent) {
    GameTests::AnalyticsStage stage(nullptr);
    ::AnalyticsManager::RateUs(3);
    ::AnalyticsManager::PopupRateUsShow();
    ::AnalyticsManager::ShopOpen({ShopOpenSource::MainMenuButton, ShopOpenTrigger::UserAction});
    ::AnalyticsManager::LeaderboardReward(LeagueType::Bronze, true, Quorvik::Engine::CostValue::None);
    EXPECT_TRUE(stage.bus.actions.empty());
}

// A faulty shop record says so only when a profile is there to send it for.
TEST(AnalyticsSendersTest, WithoutAProfileAFaultyShopRecordIsNotLogged) {
    // The capture follows the stage, so lines logged while the stage is built are not among those
    // searched.
    GameTests::AnalyticsStage stage(nullptr);
    Quorvik::Engine::DevCapture capture;
    ::AnalyticsManager::ShopOpen({ShopOpenSource::Unknown, ShopOpenTrigger::Unknown});
    EXPECT_TRUE(stage.bus.actions.empty());
    // Other log lines may appear; the test rejects just the one about the faulty record.
    for (const auto& line : capture.Texts()) EXPECT_EQ(line.find("Invalid ShopOpenEventData"), std::string::npos) << line;
}

// Covers the order of the fields, their number kinds and the calls that send nothing, with a bare
// user and no game managers.
TEST(AnalyticsSendersTest, SendersKeepTheirPositionsKindsAndSkips) {
    MoneyTypeExtension::Currencies();
    // The stage receives this user's address, so the user is declared first and destroyed last.
    Quorvik::Engine::ProfileUser<> user;
    user.Init(Quorvik::Engine::StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "", {});
    GameTests::AnalyticsStage stage(&user);
    ::AnalyticsManager::BonusActivate(12, "info", "", 1, ::AnalyticsManager::EventBonusActivateHint);
    ::AnalyticsManager::BonusActivate(12, "info", "main", 2, ::AnalyticsManager::EventBonusActivateSiren);
    ::AnalyticsManager::MonthlyChallengePlay(4, ::AnalyticsManager::EventMonthlyChallengePlayAds);
    ::AnalyticsManager::LogPlayerAvatarEdit(true, "avatar_3");
    ::AnalyticsManager::LogPlayerProfileShare();
    ::AnalyticsManager::NoAdsGranted("tv_no_ads_offer", 2.5f, true, 0);
    // Six calls leave five lines, because the hint activation is dropped and the siren one goes
    // out. A true flag travels as 1 in the avatar event. For the no-ads grant it becomes the word
    // "lifetime" and moves to the front, ahead of the number, the product and the price.
    EXPECT_EQ(stage.bus.Lines(), (std::vector<std::string>{"bonus_activate 12 info main 2 siren",
                                                           "monthly_challenge_play 4 ads",
                                                           "player_profile_avatar_edit 1 avatar_3",
                                                           "player_profile_share",
                                                           "no_ads_granted lifetime 0 tv_no_ads_offer 2.5"}));
    // The level number of the bonus travels as text, the stage as an integer.
    std::string text;
    int32_t stage2 = 0;
    // Both values look like plain digits in the line above, so the getters are what tells text
    // from integer. Index 0 is the level number 12 and index 3 is the stage 2.
    EXPECT_TRUE(stage.bus.actions[0].EnumerateFields()[0].GetValueString(text));
    EXPECT_TRUE(stage.bus.actions[0].EnumerateFields()[3].GetValueInt(stage2));
    // A reward of coins, nothing and tickets: one event per money; a vehicle: one "car" event.
    stage.bus.Clear();
    using Quorvik::Engine::MoneyValue;
    ::AnalyticsManager::LeaderboardReward(
        LeagueType::Silver, false,
        Quorvik::Engine::CostValue::New({MoneyValue::New(MoneyType::Coins, 100), MoneyValue::New(MoneyType::Coins, 0),
                                         MoneyValue::New(MoneyType::Tickets, 2)}));
    ::AnalyticsManager::LeaderboardReward(LeagueType::Legend, true, Quorvik::Engine::CostValue::None);
    // The three money values give two lines, since the coins of amount 0 are left out. The Legend
    // call has no money at all, and its true flag alone yields "car 1".
    EXPECT_EQ(stage.bus.Lines(), (std::vector<std::string>{"leaderboard_reward silver coins 100",
                                                           "leaderboard_reward silver tickets 2",
                                                           "leaderboard_reward legend car 1"}));
}

// The game's managers with the bus, at the first level of the main track.
class AnalyticsHooksTest : public ProfileTests::GameProfileManagerFixture {
protected:
    // The base set-up comes first because Root() and Welcome() work on the managers it creates. A
    // fatal failure here skips the test body, so the tests use Root() without checking it again.
    void SetUp() override {
        GameProfileManagerFixture::SetUp();
        ASSERT_NE(Root(), nullptr);
        ASSERT_TRUE(Welcome());
    }
    // Keeps the level and button events in their order and drops the rest, so a comparison does
    // not break when some other event is raised along the way. Searching backwards from position 0
    // is a test for the start of the line.
    std::vector<std::string> Progress() const {
        std::vector<std::string> lines;
        for (const auto& line : bus.Lines())
            if (line.rfind("progress_", 0) == 0 || line.rfind("gui_core_", 0) == 0) lines.push_back(line);
        return lines;
    }
    // Returns the first words of a line: "progress_stats 4 main" with 1 gives "progress_stats".
    static std::string Head(const std::string& line, int words) {
        size_t at = 0;
        // Searching from the place after the last space found moves one word ahead per turn. When
        // the spaces run out, the position becomes npos and the whole line is returned.
        for (int i = 0; i < words && at != std::string::npos; ++i) at = line.find(' ', at + 1);
        return line.substr(0, at);
    }
};

TEST_F(AnalyticsHooksTest, StatisticsArriveAsDeltasThatAddUpBeforeTheFinish) {
    const ProfileLevel* level = Root()->Segment<ProfileLevel>();
    ASSERT_NE(level, nullptr);
    // Taken from the profile before the level is finished, so it names the level that the start
    // and the finish should both report.
    const std::string number = std::to_string(level->Number());
    // The flow reports the play once the level stands.
    bus.Clear();
    ::ProfileManager::OnDidPlayUser().Raise(Root());
    EXPECT_EQ(bus.Lines(::AnalyticsManager::ProgressLevelStart),
              std::vector<std::string>{"progress_start " + number + " level_1 main 1"});
    // Drops the start event, so the statistics counted below come from the steps that follow.
    bus.Clear();
    // Leaving the game and coming back in the middle of a level makes statistics go out before the
    // level is over.
    GameLauncher::OnGameBackground().Raise();
    GameLauncher::OnGameForeground().Raise();
    ASSERT_TRUE(Final(::ProfileManager::VictoryLevel));
    const auto stats = bus.Values(::AnalyticsManager::ProgressLevelStats, "time");
    // The trip to the background and back and the finish leave three statistics events in all.
    EXPECT_EQ(stats.size(), 3u);
    const auto finish = bus.Named(::AnalyticsManager::ProgressLevelFinish);
    // The interruptions must not produce finishes of their own.
    ASSERT_EQ(finish.size(), 1u);
    Quorvik::Engine::EventProperty field;
    ASSERT_TRUE(finish[0]->TryField("result", field));
    EXPECT_EQ(field.RawValue(), "success");
    ASSERT_TRUE(finish[0]->TryField("mode", field));
    EXPECT_EQ(field.RawValue(), "main");
    ASSERT_TRUE(finish[0]->TryField("position", field));
    EXPECT_EQ(field.RawValue(), number);
    // The finish's own time is 64-bit.
    int64_t seconds = -1;
    ASSERT_TRUE(finish[0]->TryField("time", field));
    // The raw text would look the same for a 32-bit number, so the getter checks the width.
    EXPECT_TRUE(field.GetValueLong(seconds));
}

// The click marks the next finish to be skipped, and that finish uses the mark up. The player's
// time is still reported, so the statistics go out before the new start.
TEST_F(AnalyticsHooksTest, ARestartClickSkipsOneFinishButNotItsStatistics) {
    bus.Clear();
    // The click must come before the restart; the second half of the test shows the same restart
    // without it.
    GUIPopupSettings::OnRestartClick.Raise();
    ASSERT_TRUE(Final(::ProfileManager::RestartLevel));
    std::vector<std::string> names;
    for (const auto& line : Progress()) names.push_back(Head(line, 1));
    // The names are compared as a whole list, so a progress_finish anywhere among them would fail
    // the test.
    EXPECT_EQ(names, (std::vector<std::string>{"gui_core_button_restart", "progress_stats", "progress_start"}));
    // The next finish is reported again, and a restart of an unfinished level is a failure.
    bus.Clear();
    ASSERT_TRUE(Final(::ProfileManager::RestartLevel));
    EXPECT_EQ(bus.Values(::AnalyticsManager::ProgressLevelFinish, "result"), std::vector<std::string>{"fail"});
}

// Gains and spends follow different rules: the vehicle is missing from the gains, but shows up as
// "car" among the spends.
TEST_F(AnalyticsHooksTest, BankMovesReportBankCurrenciesAndEverySpend) {
    bus.Clear();
    auto* bank = Root()->Segment<ProfileBank>();
    // One reward with two kinds of money gives a single gain line, the one for the coins.
    bank->Reward(Cost({{MoneyType::Coins, 100}, {MoneyType::Vehicle, 1}}), "test_gain", true);
    // The hints are credited before the purchase below, which takes one of them.
    bank->Reward(Cost({{MoneyType::Hints, 2}}), "test_gain", true);
    bank->Buy(Cost({{MoneyType::Hints, 1}}), "test_spend");
    // Raised directly, without going through Buy, so the report is tested apart from the bank's
    // balance.
    ProfileBank::OnBuy.Raise(bank, Cost({{MoneyType::Vehicle, 1}}), "test_spend");
    EXPECT_EQ(bus.Lines(::AnalyticsManager::EventCurrencyGain),
              (std::vector<std::string>{"currency_gain coins 100 test_gain", "currency_gain bulbs 2 test_gain"}));
    // Hints go out under the word "bulbs", as in the gain lines, so both sides of the balance can
    // be matched.
    EXPECT_EQ(bus.Lines(::AnalyticsManager::EventCurrencySpend),
              (std::vector<std::string>{"currency_spend bulbs 1 test_spend", "currency_spend car 1 test_spend"}));
}

TEST_F(AnalyticsHooksTest, AdReportsPlaceThePlayerAndCloseTheLeagueWithItsMove) {
    bus.Clear();
    AdvertisementConst::RevenueInfo revenue;
    revenue.system = "max";
    revenue.adFormat = "INTER";
    revenue.adPlacement = "inter_victory";
    revenue.value = 0.25;
    Quorvik::Engine::AdvertisementManager::IImpression::OnRevenue().Raise(nullptr, revenue);
    // The same revenue without a source is raised again and must leave no event, which is why one
    // is expected below and not two.
    revenue.system.clear();
    Quorvik::Engine::AdvertisementManager::IImpression::OnRevenue().Raise(nullptr, revenue);
    const auto sent = bus.Named(::AnalyticsManager::EventMonetizationRevenue);
    ASSERT_EQ(sent.size(), 1u);
    const int32_t number = Root()->Segment<ProfileLevel>()->Number();
    Quorvik::Engine::EventProperty field;
    ASSERT_TRUE(sent[0]->TryField("position", field));
    // An ad placed at inter_victory belongs to the level just won, while the profile already
    // stands on the next one. With the profile at level 7, the position sent is 6.
    EXPECT_EQ(field.RawValue(), std::to_string(number - 1));
    ASSERT_TRUE(sent[0]->TryField("creative", field));
    // The test sets no creative, and the field still goes out, with 0.
    EXPECT_EQ(field.RawValue(), "0");
    double value = 0;
    ASSERT_TRUE(sent[0]->TryField("value", field));
    // Checks that the revenue travels as a double and not as text.
    EXPECT_TRUE(field.GetValueDouble(value));

    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Interstitial, "inter_default", "inter_victory");
    ::AnalyticsManager::AdNotShown(AdvertisementConst::AdFormat::Banner, "banner_default", "");
    // The placement decides the position: the inter_victory ad reports the level before, and the
    // banner with no placement reports the current one. At level 7 that makes 6 and 7.
    EXPECT_EQ(bus.Values(::AnalyticsManager::EventAdsNotShown, "position"),
              (std::vector<std::string>{std::to_string(number - 1), std::to_string(number)}));

    auto* board = Root()->Segment<ProfileLeaderboard>();
    ASSERT_NE(board, nullptr);
    // The event carries the old league, and the new one is read from the board, so this must be
    // set before the event is raised. Bronze to Silver then reads as a promotion.
    board->currentLeague = LeagueType::Silver;
    ProfileLeaderboard::OnBoardClose.Raise(board, LeagueType::Bronze, 2);
    EXPECT_EQ(bus.Lines(::AnalyticsManager::EventLeaderboardClose),
              std::vector<std::string>{"leaderboard_close bronze 2 promotion"});
}

TEST_F(AnalyticsHooksTest, OnlyTheLaunchCarriesUnixSeconds) {
    bus.Clear();
    ::AnalyticsManager::GameLaunch();
    ::AnalyticsManager::RateUs(5);
    // The size is checked first because the lines below index into both events.
    ASSERT_EQ(bus.actions.size(), 2u);
    // Any present-day Unix time lies above this bound, while the second event must stay under
    // 100000. A sender that mixed up the two clocks would fail one of the checks.
    EXPECT_GT(bus.actions[0].Time(), int64_t{1600000000});
    EXPECT_LT(bus.actions[1].Time(), int64_t{100000});
    // The launch's session count is 64-bit, its times are floats.
    int64_t sessions = 0;
    float time = 0;
    EXPECT_TRUE(bus.actions[0].EnumerateFields()[0].GetValueLong(sessions));
    EXPECT_TRUE(bus.actions[0].EnumerateFields()[1].GetValueFloat(time));
    // Pins the number of launch fields, so adding one means changing this test.
    EXPECT_EQ(bus.actions[0].EnumerateFields().size(), 8u);
}

TEST_F(AnalyticsHooksTest, UserPropertiesCarryTheBankAndTheLevels) {
    bus.Clear();
    auto* manager = GameLauncher::Manager<::AnalyticsManager>();
    ASSERT_NE(manager, nullptr);
    // Called directly with the user, so the test need not wait for the game to send the
    // properties.
    EXPECT_TRUE(manager->AnalyticsUser(Root()));
    // Names from all the user events go into one list, so it does not matter how the properties
    // are divided among events.
    std::vector<std::string> names;
    for (const auto& user : bus.users)
        for (const auto& [name, value] : user.EnumerateRaws()) names.push_back(name);
    // Checks that these names are present; their values, their order and further properties are
    // left open.
    for (const char* name : {"coins", "tickets", "sirens", "hints", "levels_progress", "join_races"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

}  // namespace

namespace {

TEST_F(AnalyticsHooksTest, TheMoveRecordLivesWithTheLevel) {
    ::AnalyticsManager::UpdateMovesData(1234, 1.5f);
    ::AnalyticsManager::UpdateMovesData(2, 0.25f);
    // Numbers are stored as formatted text: 1234 gets a thousands separator, and the time has
    // three decimals, so 1.5 becomes "1.500". Moves stand in the order they were reported.
    EXPECT_EQ(::AnalyticsManager::JsonLevelMovesData(),
              R"({"moves":[{"move_number":"1,234","time_spent":"1.500"},{"move_number":"2","time_spent":"0.250"}]})");
    // Destroying the level clears the record, which keeps its moves out of the next level's.
    Quorvik::Engine::LevelManager::OnDestroyLevel().Raise(nullptr);
    // With no moves the result is empty text and not an object with an empty list.
    EXPECT_EQ(::AnalyticsManager::JsonLevelMovesData(), "");
}

}  // namespace
