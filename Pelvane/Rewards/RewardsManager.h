#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Pelvane/GameServer/BaseInitCallRequest.h"
#include "Pelvane/GameServer/InitCallResponse.h"
#include "Pelvane/Rewards/Records/Reward.h"
#include "Vantor/Async/Task.h"

namespace Pelvane::Rewards {

class ConsumeCallRequest : public GameServer::GameServerRequest {
public:
    std::vector<int64_t> Ids;
};

class UnconsumedRequest : public GameServer::GameServerRequest {};

// "items" is required: a body without it does not read.
struct UnconsumedResponse {
    std::vector<UserReward> Items;
};

void to_json(JSON::Json& json, const ConsumeCallRequest& value);
void to_json(JSON::Json& json, const UnconsumedRequest& value);
void from_json(const JSON::Json& json, UnconsumedResponse& value);

// The server's rewards for the user: fetched after every successful init, handed to the host,
// and reported back as consumed from a persistent list until the server accepts them.
class RewardsManager : public std::enable_shared_from_this<RewardsManager> {
public:
    static constexpr const char* UnreportedIdsPrefsKey = "PVS_RewadsManager_ConsumedIds";
    static constexpr const char* RewardTransactionsPrefsKey = "PVS_RewadsManager_RewardTransactions";

    std::function<void(const UserReward&)> RewardReceived;

    void Init();
    void ConsumeRewards(const UserReward& reward);
    void ConsumeRewards(const std::vector<int64_t>& ids);

    const std::vector<int64_t>& UnreportedIds() const { return unreportedIds; }
    const std::map<int64_t, std::string>& RewardTransactions() const { return rewardTransactions; }
    bool ConsumeLoopActive() const { return consumeLoopActive; }

private:
    Vantor::Task<void> HandleInitCall();
    void AddReward(UserReward userReward);
    Vantor::Task<void> ConsumeLoop();
    // The ids the server accepted leave the list and the transaction map.
    void Reported(const std::vector<int64_t>& ids);
    void SaveIds() const;
    void SaveTransactions() const;

    std::vector<int64_t> unreportedIds;
    std::map<int64_t, std::string> rewardTransactions;
    bool consumeLoopActive = false;
};

}  // namespace Pelvane::Rewards
