#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/Settings/ProfileSettings.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"

namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;

// A board of each kind, opened for a player whose save holds a blank name: what it opens with,
// what ends it and what claims it.
struct BoardCase {
    const char* name;
    const char* resources;
    std::function<void()> open;
    std::function<std::shared_ptr<ScoreTournament>()> board;
    std::function<void()> end;
    std::function<bool(CostValue&)> claim;
};

void PrintTo(const BoardCase& item, std::ostream* out) { *out << item.name; }

class BlankNameBoardsTest : public ProfileTests::GameProfileManagerFixture, public ::testing::WithParamInterface<BoardCase> {
protected:
    BlankNameBoardsTest() { resources = GetParam().resources; }
    void SetUp() override {
        BotsSettings::ClearCache();
        GameProfileManagerFixture::SetUp();
        ASSERT_NE(Root(), nullptr);
        ASSERT_TRUE(Welcome());
    }
    void TearDown() override {
        BotsSettings::ClearCache();
        GameProfileManagerFixture::TearDown();
    }
    // The live root read again from `text`, as the next process reads its save.
    static void Reread(const std::string& text) {
        Root()->Unload(nullptr);
        Root()->FromRaw(text);
        Root()->Load(nullptr);
    }
    static std::string Saved() {
        const std::optional<std::string> text = Root()->ToRaw();
        EXPECT_TRUE(text.has_value());
        return text.value_or(std::string());
    }

public:
    using GameProfileManagerFixture::Root;
    static void Pass(TimeSpan delta) { Root()->UpdateOnline(DateGlobal::UtcNow(), delta); }
    static ProfileSeason* Season() { return Root()->Segment<ProfileSeasons>()->Seasons().front().get(); }
};

// A blank saved name reads as the default one: the board written with it keeps the player
// through a save, and the board ends and is claimed as any other.
TEST_P(BlankNameBoardsTest, ABlankSavedNameKeepsThePlayerOnANewBoard) {
    std::string text = Saved();
    const std::string key = "\"playerName\":\"";
    const std::size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at + key.size(), text.find('"', at + key.size()) - at - key.size(), "   ");
    Reread(text);
    ASSERT_EQ(Root()->Segment<ProfilePlayer>()->PlayerName(), ProfileSettings::DefaultName());

    GetParam().open();
    ASSERT_NE(GetParam().board(), nullptr);
    Reread(Saved());
    const auto board = GetParam().board();
    ASSERT_NE(board, nullptr);
    ScoreBoard::Leader leader;
    ASSERT_TRUE(board->User(Root()->UserId(), leader));
    EXPECT_EQ(std::get<2>(leader)->Uname(), ProfileSettings::DefaultName());

    GetParam().end();
    CostValue reward;
    EXPECT_TRUE(GetParam().claim(reward));
}

ProfileTrevalo* Root() { return BlankNameBoardsTest::Root(); }

const BoardCase Cases[] = {
    // 600 s boards from level 10.
    {"league", "league/Resources",
     [] {
         ProfileStatistics* statistics = Root()->Segment<ProfileStatistics>();
         statistics->LevelsProgression(10);
         BlankNameBoardsTest::Pass(1s);
     },
     [] { return Root()->Segment<ProfileLeaderboard>()->leaderBoard; },
     [] {
         BlankNameBoardsTest::Pass(601s);
         BlankNameBoardsTest::Pass(0s);
     },
     [](CostValue& reward) { return Root()->Segment<ProfileLeaderboard>()->RewardClaim(Root()->UserId(), reward); }},
    // A first race of 15 minutes, run out by time.
    {"race", "race/Resources", [] { ASSERT_TRUE(Root()->Segment<ProfileRace>()->BeginRace()); },
     [] { return Root()->Segment<ProfileRace>()->raceBoard; }, [] { BlankNameBoardsTest::Pass(15min); },
     [](CostValue& reward) { return Root()->Segment<ProfileRace>()->RewardClaim(Root()->UserId(), reward); }},
    // The first season, ended by its last target.
    {"season", "seasons/Resources",
     [] { ASSERT_TRUE(Root()->Segment<ProfileSeasons>()->OpenSeason(BlankNameBoardsTest::Season())); },
     [] { return BlankNameBoardsTest::Season()->Leaderboard(); },
     [] { ASSERT_TRUE(BlankNameBoardsTest::Season()->UpdateProgress(75)); },
     [](CostValue& reward) { return BlankNameBoardsTest::Season()->CloseBoard(reward); }},
};

INSTANTIATE_TEST_SUITE_P(Boards, BlankNameBoardsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

}  // namespace
