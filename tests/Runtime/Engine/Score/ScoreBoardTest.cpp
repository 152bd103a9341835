/*
 * Checks how a score board ranks its users, maps ranks to rewards, moves through its phases and
 * survives a round trip through its records. The fixture puts recorders on four static
 * ScoreTournament callbacks, and tests compare the recorded names with what UpdateScore,
 * UpdateBoard and ClaimReward are expected to raise. Time is handed in as seconds by the tests,
 * which lets a whole tournament run in a few calls.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Runtime/Engine/Score/ScoreBoard.h"
#include "tests/Runtime/Engine/Values/MoneyFixture.h"

namespace Quorvik::Engine {
namespace {

using std::chrono::seconds;

// The callbacks are static and so shared by all tournaments in the process; calls keeps the names
// in the order they fired, which lets a test check sequence as well as number.
class ScoreBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterMoneyType();
        calls.clear();
        // The handlers capture this, so they must not stay installed once this fixture object is
        // gone.
        ScoreTournament::OnBegin = [this](ScoreTournament&) { calls.push_back("begin"); };
        ScoreTournament::OnEnd = [this](ScoreTournament&) { calls.push_back("end"); };
        ScoreTournament::OnClose = [this](ScoreTournament&) { calls.push_back("close"); };
        ScoreTournament::OnUpdate = [this](ScoreTournament&) { calls.push_back("update"); };
    }
    void TearDown() override {
        // Drops the handlers that point into this fixture; a tournament raising one later would
        // write to a destroyed calls vector.
        ScoreTournament::OnBegin = ScoreTournament::OnEnd = ScoreTournament::OnClose = ScoreTournament::OnUpdate = nullptr;
    }
    static ScoreBoardUser::Ref U(const std::string& uid, int64_t score) {
        return ScoreBoardUser::New("league", seconds(1), uid, "Name " + uid, "", score);
    }
    static ScoreBoardReward::Ref R(int32_t rank, int32_t coins) {
        return ScoreBoardReward::New(rank, CostValue::New({MoneyValue::New("Coins", coins)}));
    }
    static std::vector<std::string> Order(ScoreBoard& board) {
        std::vector<std::string> uids;
        for (const auto& user : board.Users()) uids.push_back(user->Uid());
        return uids;
    }
    std::vector<std::string> calls;
};

// A reward covers its own rank and those below it until the next listed rank. With 1, 2, 4, 10,
// rank 3 still gets the 50 coins of rank 2, rank 9 the 20 of rank 4, and rank 99 the 5 of rank 10.
// List order does not matter except between equal ranks, where the later entry wins: 5 twice gives
// 2 coins.
TEST_F(ScoreBoardTest, RewardsActAsRankThresholds) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> rewards;  // (rank, coins) in list order
        std::vector<std::pair<int32_t, int32_t>> expect;   // (rank asked, coins given; 0 for the empty reward)
    };
    const Case cases[] = {
        {"1, 2, 4, 10", {{1, 100}, {2, 50}, {4, 20}, {10, 5}}, {{1, 100}, {2, 50}, {3, 50}, {4, 20}, {9, 20}, {10, 5}, {99, 5}}},
        {"3 then 1", {{3, 30}, {1, 10}}, {{1, 10}, {2, 10}, {3, 30}, {4, 30}}},
        {"duplicate 5", {{5, 1}, {5, 2}}, {{4, 0}, {5, 2}, {7, 2}}},
        {"none", {}, {{1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreBoard::RewardList rewards;
        for (const auto& [rank, coins] : c.rewards) rewards.push_back(R(rank, coins));
        ScoreBoard board("league", seconds(0), TimeTable::Zero, "me", {U("me", 1)}, rewards, true);
        for (const auto& [rank, coins] : c.expect) {
            // Takes a rank, not a uid, so ranks far beyond the single user on the board can be
            // asked for.
            const auto reward = board.UserReward(rank);
            if (coins == 0) {
                // When no threshold is reached the result is still an object, with rank 0 and an
                // empty cost, as for rank 4 when the list starts at 5.
                EXPECT_EQ(reward->Rank(), 0) << rank;
                EXPECT_TRUE(reward->Reward().IsEmpty());
            } else {
                EXPECT_EQ(reward->Reward()["Coins"].Precision(), coins) << rank;
            }
        }
    }
}

TEST_F(ScoreBoardTest, EqualScoresKeepTheirOrderAndScoresSaturate) {
    ScoreTournament board("race", seconds(0), TimeTable::New(seconds(100)), "me",
                          {U("a", 5), U("b", 7), U("c", 5), U("d", 5)}, {}, true);
    EXPECT_EQ(Order(board), (std::vector<std::string>{"b", "a", "c", "d"}));
    // A change of 0 still counts as an update and raises the callback, but it must not reorder
    // users with equal scores.
    board.UpdateScore("c", seconds(20), 0);
    board.UpdateScore("a", seconds(21), 0);
    EXPECT_EQ(Order(board), (std::vector<std::string>{"b", "a", "c", "d"}));
    // 5 + 2 ties d with b at 7. The moved user goes behind the one already holding that score and
    // ahead of the lower ones, hence b, d, a, c.
    board.UpdateScore("d", seconds(22), 2);
    EXPECT_EQ(Order(board), (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(board.Timestamp(), 22);
    // The time of the update is stored on the changed user as well as on the board.
    EXPECT_EQ(board.Users()[1]->Timestamp(), 22);
    // 5 - 100 would be negative; scores stop at 0.
    board.UpdateScore("a", seconds(23), -100);
    EXPECT_EQ(board.Users().back()->Score(), 0);
    // 7 plus the largest int64_t would overflow, so the sum is held at the maximum instead of
    // wrapping.
    board.UpdateScore("b", seconds(24), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(board.Users()[0]->Score(), std::numeric_limits<int64_t>::max());
    // Maximum plus minimum is -1, which is clamped to 0. That ties b with a, and b lands last
    // because it arrived later.
    board.UpdateScore("b", seconds(24), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(board.Users().back()->Score(), 0);
    // An unknown uid raises no callback, so the count stays at the six updates made for known
    // users.
    board.UpdateScore("nobody", seconds(25), 1);
    EXPECT_EQ(calls, std::vector<std::string>(6, "update"));
    ScoreBoard::Leader leader;
    ASSERT_TRUE(board.User("d", leader));
    // The first tuple element is a rank counted from 1: after b dropped to 0, d leads with 7. The
    // failed lookup below overwrites the same tuple with rank 0 and a null user, so old results do
    // not linger.
    EXPECT_EQ(std::get<0>(leader), 1);
    EXPECT_FALSE(board.User("z", leader));
    EXPECT_EQ(std::get<0>(leader), 0);
    EXPECT_EQ(std::get<2>(leader), nullptr);
}

// Walks one tournament from preparation through running and claimable to closed. An update moves
// at most one phase forward, however much time it carries.
TEST_F(ScoreBoardTest, PhasesAdvanceOnePeriodPerUpdate) {
    ScoreTournament board("league", seconds(0), TimeTable::New(seconds(10)), "me", {U("me", 3)}, {R(1, 40)}, true);
    // Starts Running when the preparation is zero; make one of 5 s instead.
    auto data = board.ToData();
    // The record is changed before the tournament is built from it, so the 5 s preparation is
    // there when the starting phase is chosen.
    data->prepare = TimeTable::New(seconds(5));
    ScoreTournament tournament(data);
    TimeTable table;
    EXPECT_TRUE(tournament.IsActive(table));
    CostValue cost;
    // 30 s against 5 s of preparation: the phase ends, but the 25 s left over are not carried into
    // the active period, whose pass stays at zero. The update callback comes before the one for
    // the phase change.
    tournament.UpdateBoard(seconds(100), seconds(30));  // more than the preparation has left
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "begin"}));
    EXPECT_TRUE(tournament.Prepare().Reach());
    EXPECT_EQ(tournament.Active().Pass(), TimeSpan::zero());
    EXPECT_FALSE(tournament.ClaimReward("me", cost));  // Running
    EXPECT_TRUE(tournament.IsOpen());
    EXPECT_TRUE(cost.IsEmpty());
    // 4 s and then 6 s add up to the 10 s period, so the second call is the one that raises end.
    tournament.UpdateBoard(seconds(101), seconds(4));
    tournament.UpdateBoard(seconds(102), seconds(6));
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "begin", "update", "update", "end"}));
    EXPECT_TRUE(tournament.CanClaim());
    EXPECT_FALSE(tournament.IsActive(table));
    tournament.UpdateBoard(seconds(200), seconds(6));  // Claimable: only the timestamp moves
    EXPECT_EQ(tournament.Timestamp(), 200);
    EXPECT_EQ(calls.size(), 5u);
    // A uid that is not on the board gets nothing and leaves the board open for the real player.
    EXPECT_FALSE(tournament.ClaimReward("stranger", cost));
    // The player is alone and so ranks first, which earns the 40 coins. A successful claim also
    // closes the tournament, and that makes the repeated claim below fail.
    ASSERT_TRUE(tournament.ClaimReward("me", cost));
    EXPECT_EQ(cost["Coins"].Precision(), 40);
    EXPECT_FALSE(tournament.IsOpen());
    EXPECT_EQ(calls.back(), "close");
    EXPECT_FALSE(tournament.ClaimReward("me", cost));

    // A board without rewards: the claim gives an empty cost.
    ScoreTournament bare("league", seconds(0), TimeTable::Zero, "me", {U("me", 1)}, {}, true);
    // With zero preparation and a zero period the claim succeeds without a single UpdateBoard
    // call.
    ASSERT_TRUE(bare.ClaimReward("me", cost));
    EXPECT_TRUE(cost.IsEmpty());
}

TEST_F(ScoreBoardTest, RecordsReadAndWriteWithTheirLists) {
    ScoreBoard board("league", seconds(7), TimeTable::New(seconds(60)), TimeTable::New(seconds(5)), "me",
                     {U("me", 3), U("bot", 9)}, {R(1, 40), R(2, 10)}, true);
    const std::string text = board.ToData()->ToJsonString();
    auto read = JsonClass<void>::New<DataScoreBoard>(JsonValue(text));
    ASSERT_TRUE(read->IsValid());
    ScoreBoard back(read);
    // Comparing the text written before and after reading covers all written fields at once,
    // including both time tables and the nested lists.
    EXPECT_EQ(back.ToData()->ToJsonString(), text);
    EXPECT_EQ(Order(back), (std::vector<std::string>{"bot", "me"}));
    // Each reward record holds its own money list, even when one reward writes twice.
    auto first = board.Rewards()[0]->ToData();
    auto second = board.Rewards()[1]->ToData();
    auto again = board.Rewards()[0]->ToData();
    EXPECT_EQ(first->reward.size(), 1u);
    EXPECT_EQ(ScoreBoardReward::New(first)->Reward()["Coins"].Precision(), 40);
    EXPECT_EQ(ScoreBoardReward::New(second)->Reward()["Coins"].Precision(), 10);
    EXPECT_EQ(ScoreBoardReward::New(again)->Reward()["Coins"].Precision(), 40);

    // Entry records: without "uavatar" it decodes, without "uname" it is dropped.
    const std::string users =
        R"({"type":"league","timestamp":1,"active":{"begin":0,"interval":0,"pass":0},"prepare":{"begin":0,"interval":0,"pass":0},)"
        R"("player":"me","users":[{"type":"league","timestamp":1,"uid":"a","uname":"A","score":4},)"
        R"({"type":"league","timestamp":1,"uid":"b","score":9}],"rewards":[{"rank":0,"reward":[]}],"open":true})";
    ScoreBoard partial(JsonClass<void>::New<DataScoreBoard>(JsonValue(users)));
    ASSERT_EQ(partial.Users().size(), 1u);
    EXPECT_EQ(partial.Users()[0]->Uid(), "a");
    EXPECT_EQ(partial.Users()[0]->Uavatar(), "");
    // The reward with rank 0 and an empty money list is dropped while reading, so it cannot act as
    // a threshold.
    EXPECT_TRUE(partial.Rewards().empty());
    // A record that is missing gives the default board.
    ScoreBoard missing(std::shared_ptr<DataScoreBoard>{});
    EXPECT_EQ(missing.Type(), "Default");
    EXPECT_FALSE(missing.IsValid());
    EXPECT_TRUE(missing.Open());
    EXPECT_FALSE(ScoreBoardUser::New()->IsValid());
    // New keeps the fields and sets the uid's score.
    ScoreBoard moved = ScoreBoard::New(board, "me", 20);
    // A score of 20 puts me ahead of bot with 9, so New also sorts again, while the timestamp
    // stays at 7.
    EXPECT_EQ(Order(moved), (std::vector<std::string>{"me", "bot"}));
    EXPECT_EQ(moved.Rewards().size(), 2u);
    EXPECT_EQ(moved.Timestamp(), 7);
}

}  // namespace
}  // namespace Quorvik::Engine
