/*
 * Checks the settings that feed the league: bot rows and names, the drawing of names and avatars,
 * and the leaderboard's setup, ranks and vehicles. Tests read the fixture values first and then,
 * where replacement matters, import a sheet and read again through the static getters. Rows found
 * by BotsSettings::TryBot are kept in a static cache that survives an import, so the cache has to
 * be cleared around each test. The last test also passes the imported ranks to a ScoreBoard to see
 * which reward a place gets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/LeaderboardSettings.h"
#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Engine;

// The league fixtures' bots (b1..b5, names Mia, Leo, Ava) and leaderboard settings.
class LeagueSettingsTest : public ::testing::Test {
protected:
    // Runs after the scene member is built, so a test starts with an empty cache; TearDown clears
    // it again so that a bot found here cannot answer in a later test.
    void SetUp() override { BotsSettings::ClearCache(); }
    void TearDown() override { BotsSettings::ClearCache(); }

    DevCapture capture;
    GameTests::GameScene scene{std::string(TREVALO_FIXTURES) + "/league/Resources"};

    template <class T>
    static void Import(const std::string& name, const std::string& text) {
        GameTests::GameScene::Asset<T>()->ImportSheet(*SheetTable::New(
            name, 11, std::nullopt,
            TableArray::New(text, TableType::Separator::Comma, TableType::Warp::Line, TableType::Version::PlusMinus)));
    }
    bool Logged(const std::string& text) {
        Vantor::MainThread::Drain();
        const auto lines = capture.Texts();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(LeagueSettingsTest, ABotRowParsesOnlyWholeAndTheNamesSkipBlankCells) {
    BotsSettings::Bot bot;
    EXPECT_TRUE(bot.TryParse({"7", "1", "2", "3", "1.5", "4", "5", "6", "7", "8", "9", "10"}, "", 0));
    EXPECT_EQ(bot.uid, "7");
    EXPECT_FLOAT_EQ(bot.progressTimeMin, 1.5f);
    EXPECT_EQ(bot.seasonLevelReward, 10);
    // The first row is one cell short, the second has a word where a float belongs, and the
    // printed size (11 or 12) tells which one failed. The first names its type because a nested
    // braced list gives the loop nothing to deduce from.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"7", "1", "2", "3", "1.5", "4", "5", "6", "7", "8", "9"},
                                                {"7", "1", "2", "3", "soon", "4", "5", "6", "7", "8", "9", "10"}}) {
        BotsSettings::Bot broken;
        EXPECT_FALSE(broken.TryParse(bad, "", 0)) << bad.size();
    }
    BotsSettings::BotNames names;
    EXPECT_TRUE(names.TryParse({{"Ann", " ", "Bo"}, {""}, {"Cy", "\t"}}, ""));
    EXPECT_EQ(names.values, (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    // An empty table is a valid one and drops the names read before.
    EXPECT_TRUE(names.TryParse({}, ""));
    EXPECT_TRUE(names.values.empty());
}

// A found row stays for the run; a miss is not kept, so a later import's row is found.
TEST_F(LeagueSettingsTest, TryBotKeepsWhatItFoundAndFindsRowsAddedAfterAMiss) {
    const BotsSettings::Bot* bot = nullptr;
    ASSERT_TRUE(BotsSettings::TryBot("b1", bot));
    EXPECT_EQ(bot->initialTrophy, 30);
    // The pointer still holds b1's row at this call, so the null below shows that a miss resets
    // it.
    EXPECT_FALSE(BotsSettings::TryBot("9", bot));
    EXPECT_EQ(bot, nullptr);
    Import<BotsSettings>("Bots", "BOTS\nUSERS\nb1,0,0,0,0,0,99,0,0,0,0,0\n9,0,0,0,0,0,7,0,0,0,0,0\nNAMES\nZed,,Yan\nBOTS\n");
    ASSERT_EQ(BotsSettings::Bots().size(), 2u);
    EXPECT_EQ(BotsSettings::Names(), (std::vector<std::string>{"Zed", "Yan"}));
    ASSERT_TRUE(BotsSettings::TryBot("9", bot));
    EXPECT_EQ(bot->initialTrophy, 7);
    // The new sheet gives b1 a trophy value of 99, yet the row found before the import still
    // answers with 30.
    ASSERT_TRUE(BotsSettings::TryBot("b1", bot));
    EXPECT_EQ(bot->initialTrophy, 30);
}

// More bots than names: every name once before a repeat.
TEST_F(LeagueSettingsTest, TheDrawUsesEveryNameBeforeARepeat) {
    BotsDraw draw("Test");
    std::vector<std::string> first;
    for (int i = 0; i < 3; ++i) first.push_back(draw.Name());
    // Sorted because the order of the draw is not fixed; three draws must give the three names
    // once each. A fourth has to repeat one, so just its being non-empty is checked.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::string>{"Ava", "Leo", "Mia"}));
    EXPECT_FALSE(draw.Name().empty());
    EXPECT_EQ(draw.Avatar(), "fox");  // the fixtures' one avatar picture
}

TEST_F(LeagueSettingsTest, TheSetupRanksAndVehiclesReadAsTheSheetGivesThem) {
    EXPECT_EQ(LeaderboardSettings::MemberAmount(), 5);
    EXPECT_EQ(LeaderboardSettings::RatingTime(), std::chrono::seconds(600));
    EXPECT_EQ(LeaderboardSettings::RewardPoints(), 3);
    EXPECT_EQ(LeaderboardSettings::LeagueUp(), 2);
    EXPECT_EQ(LeaderboardSettings::LeagueDown(), 4);
    LeaderboardSettings::Rank rank;
    ASSERT_TRUE(LeaderboardSettings::TryRank(3, rank));
    EXPECT_EQ(rank.rewardType, MoneyType::Tickets);
    EXPECT_FALSE(LeaderboardSettings::TryRank(7, rank));
    EXPECT_EQ(LeaderboardSettings::GetCarOfLeague(LeagueType::Golden), VehicleType::PinkSedan);
    LeagueType league{};
    ASSERT_TRUE(LeaderboardSettings::TryGetLeagueOfCar(VehicleType::YellowUniversal, league));
    EXPECT_EQ(league, LeagueType::Legend);
    // Set to another league first, so that the Bronze below is seen to come from the failed
    // lookup.
    league = LeagueType::Golden;
    EXPECT_FALSE(LeaderboardSettings::TryGetLeagueOfCar(VehicleType::WhiteSedan, league));
    EXPECT_EQ(league, LeagueType::Bronze);

    // Silver is listed twice, and the first row, RaceCarSilver, is the one that answers. Place 4
    // is listed twice as well, which the reward check at the end uses.
    Import<LeaderboardSettings>("Leaderboard",
                                "LEADERBOARD\nSETUP\n30,604800,0,3,13\nRANKS\n2,Coins,40\n4,Tickets,1\n4,Coins,9\n"
                                "VEHICLE-REWARDS\nSilver,RaceCarSilver\nSilver,BlueSedan\nLEADERBOARD\n");
    EXPECT_EQ(LeaderboardSettings::MemberAmount(), 30);
    EXPECT_EQ(LeaderboardSettings::LeagueDown(), 13);
    EXPECT_EQ(LeaderboardSettings::GetCarOfLeague(LeagueType::Silver), VehicleType::RaceCarSilver);
    // Bronze has no row in this sheet: the getter falls back to YellowSedan and logs the gap, so
    // the caller still gets a car.
    EXPECT_EQ(LeaderboardSettings::GetCarOfLeague(LeagueType::Bronze), VehicleType::YellowSedan);
    EXPECT_TRUE(Logged("There are no vehicle reward with type Bronze"));
    // The board's rule over these rows: place 7 takes the later place-4 row, place 1 none.
    ScoreBoard::RewardList rewards;
    for (const auto& row : LeaderboardSettings::Ranks()) rewards.push_back(ScoreBoardReward::New(row.place, row.Reward()));
    // One user is enough, since rewards are asked for by place and place 7 needs no user on it.
    ScoreBoard board("Silver", TimeSpan::zero(), TimeTable::Zero, "p", {ScoreBoardUser::New("Silver", TimeSpan::zero(), "p", "P", "", 1)},
                     rewards, true);
    EXPECT_EQ(board.UserReward(7)->Reward()["Coins"].Precision(), 9);
    EXPECT_TRUE(board.UserReward(1)->Reward().IsEmpty());
}

}  // namespace
