#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/StandingFixture.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/ProfileGarage.h"

namespace {

using namespace Quorvik::Engine;
using LeagueTests::Board;
using LeagueTests::Entry;
using StandingTests::StandingTest;

// The rows of a board of six with the player third: the dividers where the league has them, the
// player's row apart but counted in the indexes.
TEST_F(StandingTest, TheExcerptListsEveryRowButThePlayersWithTheLeaguesDividers) {
    struct Case {
        LeagueType league;
        std::string shape;
    };
    const std::vector<Case> cases = {
        {LeagueType::Bronze, "1 2 U 4 5 6 /3"},
        {LeagueType::Silver, "1 2 U D 4 5 6 /3"},
        {LeagueType::Legend, "1 2 D 4 5 6 /2"},
    };
    GUIVictoryLeaderboard* excerpt = Excerpt();
    for (const Case& c : cases) {
        excerpt->Prepare(Board(Root()->UserId(), Entries(6, 3), {}, std::chrono::seconds(60)), c.league);
        EXPECT_EQ(Shape(*excerpt), c.shape) << static_cast<int>(c.league);
        EXPECT_TRUE(excerpt->PlayerSetup().isPlayer);
        EXPECT_FALSE(excerpt->PlayerSetup().isRankUp);
    }
}

// The window follows the player's index: rows before the first or after the last are hidden.
TEST_F(StandingTest, TheWindowHidesTheViewsPastEitherEndOfTheBoard) {
    GUIVictoryLeaderboard* excerpt = Excerpt(4);
    excerpt->Prepare(Board(Root()->UserId(), Entries(6, 1), {}, std::chrono::seconds(60)), LeagueType::Bronze);
    EXPECT_EQ(Window(*excerpt), "- - 2 U ");
    EXPECT_EQ(excerpt->playerItem->textRank->Text(), "1");
    excerpt->Prepare(Board(Root()->UserId(), Entries(6, 6), {}, std::chrono::seconds(60)), LeagueType::Bronze);
    EXPECT_EQ(Window(*excerpt), "4 5 - - ");
    EXPECT_TRUE(excerpt->animatorScroll->GetBool(excerpt->animationScrollPlayerScale.ID()));
}

// A player who keeps the place: no scroll, the slot stays open, the row takes its new score, and
// the climb ends once, on the lowered row.
TEST_F(StandingTest, APlayerWhoKeepsThePlaceGetsTheScoreWithoutAScroll) {
    GUIVictoryLeaderboard* excerpt = Excerpt();
    excerpt->Prepare(Board(Root()->UserId(), Entries(6, 4, 82), {}, std::chrono::seconds(60)), LeagueType::Bronze);
    int calls = 0;
    excerpt->SequenceUpdateVictory(Board(Root()->UserId(), Entries(6, 4, 84), {}, std::chrono::seconds(60)), LeagueType::Bronze,
                                   nullptr, [&] { ++calls; });
    const int32_t slot = excerpt->animationScrollPlayerScale.ID();
    EXPECT_TRUE(excerpt->animatorPlayer->GetBool(excerpt->animationPlayerScale.ID()));
    Player(excerpt, "lowered");  // not its event: the wait goes on
    Player(excerpt, "raised");
    EXPECT_EQ(excerpt->playerItem->textScore->Text(), excerpt->PlayerSetup().scoreFormat);
    EXPECT_EQ(excerpt->PlayerSetup().score, 84);
    EXPECT_FALSE(excerpt->IsScrolling());
    EXPECT_FALSE(excerpt->animatorScroll->GetBool(excerpt->animationScroll.ID()));
    EXPECT_TRUE(excerpt->animatorScroll->GetBool(slot));
    EXPECT_FALSE(excerpt->animatorPlayer->GetBool(excerpt->animationPlayerScale.ID()));
    EXPECT_EQ(calls, 0);
    Player(excerpt, "lowered");
    Player(excerpt, "lowered");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(excerpt->animatorScroll->GetBool(slot));
}

// A climb of ten places runs on the fast curve, one of six on the slow one; each item event moves
// the window one row, and the target ends the scroll and reopens the slot.
TEST_F(StandingTest, AClimbScrollsOneRowPerEventOnTheCurveItsLengthCalls) {
    struct Case {
        int32_t from;
        bool fast;
        float speed;
    };
    for (const Case& c : {Case{12, true, 3.0f}, Case{8, false, 1.0f}}) {
        GUIVictoryLeaderboard* excerpt = Excerpt();
        excerpt->Prepare(Board(Root()->UserId(), Entries(14, c.from, 100 - 5 * c.from), {}, std::chrono::seconds(60)),
                         LeagueType::Bronze);
        const int32_t begin = excerpt->PtrPlayer();
        int calls = 0;
        excerpt->SequenceUpdateVictory(Board(Root()->UserId(), Entries(14, 2, 92), {}, std::chrono::seconds(60)),
                                       LeagueType::Bronze, nullptr, [&] { ++calls; });
        EXPECT_FALSE(excerpt->animatorScroll->GetBool(excerpt->animationScrollPlayerScale.ID()));
        Player(excerpt, "raised");
        ASSERT_TRUE(excerpt->IsScrolling());
        EXPECT_EQ(excerpt->MultiplierFast(), c.fast) << c.from;
        EXPECT_FLOAT_EQ(excerpt->animatorScroll->GetFloat(excerpt->animationScrollSpeedMultiplier.ID()), c.speed);
        EXPECT_EQ(excerpt->animatorScroll->GetInteger(excerpt->animationScrollDirection.ID()), 0);
        EXPECT_TRUE(excerpt->animatorScroll->GetBool(excerpt->animationScroll.ID()));
        List(excerpt, "slotDown");
        for (int32_t step = 1; excerpt->PtrPlayer() != excerpt->PtrPlayerTarget(); ++step) {
            List(excerpt, "down");
            ASSERT_EQ(excerpt->PtrPlayer(), begin - step);
            ASSERT_EQ(excerpt->leaderboardItems[2]->Shown().index, excerpt->PtrPlayer() + 1);
        }
        EXPECT_FALSE(excerpt->IsScrolling());
        EXPECT_FALSE(excerpt->animatorScroll->GetBool(excerpt->animationScroll.ID()));
        EXPECT_TRUE(excerpt->animatorScroll->GetBool(excerpt->animationScrollPlayerScale.ID()));
        Player(excerpt, "lowered");
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(excerpt->playerItem->textRank->Text(), "2");
    }
}

// With every animation event withheld, each wait ends after 3 s of real time: the scroll puts the
// window at its target, and the climb calls back once, after the three waits.
TEST_F(StandingTest, WithheldEventsEndEachWaitAfterThreeSeconds) {
    GUIVictoryLeaderboard* excerpt = Excerpt();
    excerpt->Prepare(Board(Root()->UserId(), Entries(10, 8, 60), {}, std::chrono::seconds(600)), LeagueType::Bronze);
    int calls = 0;
    excerpt->SequenceUpdateVictory(Board(Root()->UserId(), Entries(10, 3, 86), {}, std::chrono::seconds(600)),
                                   LeagueType::Bronze, nullptr, [&] { ++calls; });
    Frames(60 * 3 - 10);
    EXPECT_FALSE(excerpt->IsScrolling());
    Frames(20);
    EXPECT_TRUE(excerpt->IsScrolling());
    Frames(60 * 3);
    EXPECT_FALSE(excerpt->IsScrolling());
    EXPECT_EQ(excerpt->PtrPlayer(), excerpt->PtrPlayerTarget());
    EXPECT_EQ(calls, 0);
    Frames(60 * 4);
    EXPECT_EQ(calls, 1);
    Frames(60 * 4);
    EXPECT_EQ(calls, 1);
}

// A climb cut by the excerpt's deactivation, and one on a board without the player, call back once.
TEST_F(StandingTest, ACutClimbAndABoardWithoutThePlayerCallBackOnce) {
    GUIVictoryLeaderboard* excerpt = Excerpt();
    excerpt->Prepare(Board(Root()->UserId(), Entries(6, 5), {}, std::chrono::seconds(60)), LeagueType::Bronze);
    int calls = 0;
    excerpt->SequenceUpdateVictory(Board(Root()->UserId(), Entries(6, 2), {}, std::chrono::seconds(60)), LeagueType::Bronze,
                                   nullptr, [&] { ++calls; });
    excerpt->sceneObject()->SetActive(false);
    EXPECT_EQ(calls, 1);
    excerpt->sceneObject()->SetActive(true);
    Player(excerpt, "raised");
    Player(excerpt, "lowered");
    Frames(60 * 10);
    EXPECT_EQ(calls, 1);

    int absent = 0;
    excerpt->SequenceUpdateVictory(Board("someone else", Entries(6, 2)), LeagueType::Bronze, nullptr, [&] { ++absent; });
    Frames(60 * 10);
    EXPECT_EQ(absent, 1);
}

// Places 1 to 3 of a league whose vehicle is still to be won show the model and no reward text;
// a score past the 32-bit range shows held at its bound.
TEST_F(StandingTest, TopRowsShowTheLeaguesVehicleAndAHugeScoreIsHeldAtItsBound) {
    GarageSettings::Vehicle setup;
    setup.type = VehicleType::RedSedan;
    Root()->Segment<ProfileGarage>()->AppendItems<ProfileGarageVehicle>({ProfileGarageVehicle::New(setup, false, false)});
    GUIVictoryLeaderboard* excerpt = Excerpt(6);
    const auto reward = CostValue::New({MoneyValue::New(MoneyType::Coins, 10)});
    excerpt->Prepare(Board(Root()->UserId(), Entries(6, 6), {{1, reward}}, std::chrono::seconds(60)), LeagueType::Bronze);
    for (const auto& row : excerpt->leaderboardItems) {
        if (!row->sceneObject()->activeSelf() || row->Shown().rank == 0) continue;
        const bool top = row->Shown().rank <= 3;
        EXPECT_EQ(row->vehicleModel->sceneObject()->activeSelf(), top) << row->Shown().rank;
        EXPECT_EQ(row->textReward->sceneObject()->activeSelf(), !top) << row->Shown().rank;
    }
    const auto user = ScoreBoardUser::New("Bronze", std::chrono::seconds(0), "b", "Big", "", int64_t{1} << 32);
    const ItemSetup big = ItemSetup::NewUser(0, 1, "Big", user, nullptr, false, false, false, false, VehicleType::RedSedan);
    EXPECT_EQ(big.score, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(big.scoreFormat, ItemSetup::NewUser(0, 1, "Max", ScoreBoardUser::New("Bronze", std::chrono::seconds(0), "m", "Max", "",
                                                                                   std::numeric_limits<int32_t>::max()),
                                                  nullptr, false, false, false, false, VehicleType::RedSedan)
                                      .scoreFormat);
}

}  // namespace
