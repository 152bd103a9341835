/*
 * Runs the rewards client against a scripted test server. Start-up lists the unconsumed rewards
 * and passes the new ones to the host's callback, while consumed ids are kept in prefs and sent
 * again until the server accepts them. The tests seed prefs and server answers before StartWith
 * when start-up depends on them, then step time and inspect the request bodies, events and prefs.
 * The last test only parses records and needs no server.
 */
#include "Pelvane/Rewards/RewardsManager.h"
#include "tests/Pelvane/GameServer/GameServerFixture.h"

namespace Pelvane::Tests {
namespace {

constexpr const char* Unconsumed = "/api/v4/rewards/unconsumed";
constexpr const char* Consume = "/api/v4/rewards/consume";

class RewardsManagerTest : public GameServerFixture {
protected:
    // The answers and the callback are set before Start because the listing is requested during
    // start-up. After the request has been seen and nothing is in flight, another half second
    // leaves room for the answer to be handled.
    void StartWith(const std::string& unconsumed) {
        server.Set(InstallInit, {200, Answer("tok")});
        server.Set(Unconsumed, {200, unconsumed});
        SDK::Rewards().RewardReceived = [this](const Rewards::UserReward& reward) { received.push_back(reward); };
        Start();
        ASSERT_TRUE(WaitInit());
        StepUntil([&] { return server.Hits(Unconsumed) > 0 && !InFlight(); }, 5);
        StepFor(0.5);
    }
    // Keeps the order of server.Requests(), so index n is the body of the consume call number n +
    // 1.
    std::vector<JSON::Json> ConsumeBodies() {
        std::vector<JSON::Json> bodies;
        for (const auto& request : server.Requests())
            if (request.path == Consume) bodies.push_back(JSON::Json::parse(request.body));
        return bodies;
    }
    std::vector<Rewards::UserReward> received;
};

TEST_F(RewardsManagerTest, OnlyNewRewardsOfStatusZeroReachTheHost) {
    // Id 3 is seeded as consumed but not yet accepted by the server. The listing below still shows
    // it with status 0, and it must not reach the host again. Id 4 is held back by its status 1,
    // which leaves ids 1 and 2.
    Vantor::Prefs::SetString(Rewards::RewardsManager::UnreportedIdsPrefsKey, "[3]");
    Vantor::Prefs::SetString(Rewards::RewardsManager::RewardTransactionsPrefsKey, R"({"2": "tx-2"})");
    server.Set(Consume, {500, ""});
    StartWith(R"({"items": [
        {"user_reward_id": 1, "status": 0, "transaction_id": "tx-1", "reward": {"id": 4, "reward_type": "coins", "quantity": 50}},
        {"user_reward_id": 2, "status": 0, "reward": {"id": 5, "reward_type": "bundle", "content": [{"id": 6, "quantity": 1}]}},
        {"user_reward_id": 3, "status": 0},
        {"user_reward_id": 4, "status": 1}]})");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Id, 1);
    EXPECT_EQ(received[0].Reward.Quantity, 50);
    EXPECT_EQ(received[1].TransactionId, "tx-2");  // kept from the earlier listing
    // The "content" list of a bundle is read into Rewards, and the numeric "id" of an entry into
    // its Name.
    EXPECT_EQ(received[1].Reward.Rewards->at(0).Name, 6);
    EXPECT_EQ(SDK::Rewards().RewardTransactions().at(1), "tx-1");
    EXPECT_EQ(JSON::Json::parse(server.Requests().back().body)["token"], "tok");
    // The stored unreported id is sent again.
    ASSERT_TRUE(StepUntil([&] { return server.Hits(Consume) > 0; }, 5));
    EXPECT_EQ(ConsumeBodies().at(0)["user_reward_ids"], JSON::Json::array({3}));
}

TEST_F(RewardsManagerTest, ConsumedIdsAreRetriedUntilTheServerTakesThem) {
    StartWith(R"({"items": []})");
    server.Script(Consume, {{500, ""}, {500, ""}, {200, "{}", 50}, {200, "{}"}});
    // The "call completed" lines are counted below, so the level is opened to Info before the
    // calls run.
    Logger::SetLogLevel(LogLevel::Info);
    SDK::Rewards().ConsumeRewards(std::vector<int64_t>{5, 7});
    // Stops as soon as the third request has reached the server, so that its answer is still
    // pending when the next id is added.
    ASSERT_TRUE(StepUntil([&] { return server.Hits(Consume) == 3; }, 60));
    // Id 9 arrives while the third request is in flight.
    SDK::Rewards().ConsumeRewards(std::vector<int64_t>{9});
    ASSERT_TRUE(StepUntil([&] { return !SDK::Rewards().ConsumeLoopActive(); }, 60));
    const auto calls = recorder->Named("GS_Request_Completed");
    ASSERT_EQ(calls.size(), 4u);
    // The wait doubles after a failure: 10 seconds after the first, 20 after the second. The 60
    // second limits above leave room for both.
    EXPECT_NEAR(calls[1].at - calls[0].at, 10.0, 0.3);
    EXPECT_NEAR(calls[2].at - calls[1].at, 20.0, 0.3);
    EXPECT_EQ(calls[0].event.ArgumentType, "endpoint");
    // The event names the endpoint without the "/api/v4" prefix that the server sees in the path.
    EXPECT_EQ(calls[0].event.ArgumentValue, "/rewards/consume");
    EXPECT_FALSE(calls[0].event.Payload->contains("error"));
    EXPECT_EQ(Count("[PVSSDK][GameServer] /rewards/consume call failed 500 errorData: null"), 2);
    EXPECT_EQ(Count("[PVSSDK][GameServer] /rewards/consume call completed 200"), 2);
    const auto bodies = ConsumeBodies();
    ASSERT_EQ(bodies.size(), 4u);
    // A request keeps the ids it was sent with: adding 9 does not change the third body. Its
    // success removes 5 and 7 only, so 9 goes out alone in the fourth.
    EXPECT_EQ(bodies[2]["user_reward_ids"], JSON::Json::array({5, 7}));
    EXPECT_EQ(bodies[3]["user_reward_ids"], JSON::Json::array({9}));
    // Once everything is accepted, the keys hold an empty list and an empty map.
    EXPECT_EQ(Vantor::Prefs::GetString(Rewards::RewardsManager::UnreportedIdsPrefsKey), "[]");
    EXPECT_EQ(Vantor::Prefs::GetString(Rewards::RewardsManager::RewardTransactionsPrefsKey), "{}");
}

// The answer is valid JSON with status 200, but lacking "items" it counts as one that failed to
// deserialize: no reward is delivered and no consume call starts.
TEST_F(RewardsManagerTest, AnAnswerWithoutItemsIsAFailedCall) {
    StartWith(R"({"other": []})");
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(SDK::Rewards().ConsumeLoopActive());
    EXPECT_EQ(server.Hits(Consume), 0);
    EXPECT_EQ(Count("[PVSSDK][Http] Failed to deserialize response", Vantor::LogType::Error), 1);
}

TEST(RewardRecordsTest, AttributesAndMetadataConvertOrGiveEmpty) {
    const auto reward = JSON::Json::parse(R"({"user_reward_id": 8, "metadata": {"n": 2, "s": "x"},
        "reward": {"attributes": {"k": "v"}, "operation": {"type": "each", "attributes": {"results_number": 3}}}})")
                            .get<Rewards::UserReward>();
    EXPECT_EQ(reward.GetFromMetadata<int>("n"), 2);
    // The text "x" does not convert to a number, so the read gives 0 instead of failing; a missing
    // key gives an empty string in the same way.
    EXPECT_EQ(reward.GetFromMetadata<int>("s"), 0);
    EXPECT_EQ(reward.GetFromMetadata<std::string>("missing"), "");
    EXPECT_EQ(reward.Reward.GetAttribute<std::string>("k"), "v");
    EXPECT_EQ(reward.Reward.Operation.Attributes.ResultsNumber, 3);
}

}  // namespace
}  // namespace Pelvane::Tests
