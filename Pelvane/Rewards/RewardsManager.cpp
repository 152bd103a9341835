/*
 * Fetches unconsumed rewards after the server's init call, offers them to the host through
 * RewardReceived, and reports consumed ids back, retrying until the server answers 200. Init
 * restores the state and registers the handler; HandleInitCall feeds AddReward and then starts
 * ConsumeLoop, as ConsumeRewards does. unreportedIds and rewardTransactions are written to the
 * prefs after changes, so both outlast a restart. The manager must be owned by a shared_ptr, since
 * the coroutines call shared_from_this.
 */
#include "Pelvane/Rewards/RewardsManager.h"

#include <algorithm>
#include <charconv>

#include "Pelvane/Core/PlayerPrefsEx.h"
#include "Pelvane/Core/SDKCore.h"
#include "Pelvane/GameServer/GameServer.h"
#include "Vantor/Prefs/Prefs.h"

namespace Pelvane::Rewards {

void to_json(JSON::Json& json, const ConsumeCallRequest& value) {
    json = JSON::Json{{"token", value.Token}, {"user_reward_ids", value.Ids}};
}

void to_json(JSON::Json& json, const UnconsumedRequest& value) { json = JSON::Json{{"token", value.Token}}; }

void from_json(const JSON::Json& json, UnconsumedResponse& value) {
    JsonContract::RequireObject(json);
    auto it = json.find("items");
    if (it == json.end() || it->is_null()) throw std::invalid_argument("required member items is missing");
    if (!it->is_array()) throw std::invalid_argument("member items is not an array");
    value.Items = it->get<std::vector<UserReward>>();
}

void RewardsManager::Init() {
    unreportedIds = PlayerPrefsEx::GetObject<std::vector<int64_t>>(UnreportedIdsPrefsKey, {});
    rewardTransactions.clear();
    const auto stored = PlayerPrefsEx::GetObject<std::map<std::string, std::string>>(RewardTransactionsPrefsKey, {});
    for (const auto& [key, transaction] : stored) {
        int64_t id = 0;
        auto result = std::from_chars(key.data(), key.data() + key.size(), id);
        // The ids are JSON keys and so stored as text; a key that is not a whole number, such as
        // "12x", is skipped.
        if (result.ec == std::errc() && result.ptr == key.data() + key.size()) rewardTransactions[id] = transaction;
    }
    // Weak, so the registered handler does not keep the manager alive.
    std::weak_ptr<RewardsManager> weak = weak_from_this();
    SDKCore::GameServer().RegisterInitCallHandler([weak](const GameServer::InitCallResponse&) {
        if (auto self = weak.lock()) self->HandleInitCall();
    });
}

Vantor::Task<void> RewardsManager::HandleInitCall() {
    // The two shared pointers keep the manager and the server alive while the call is suspended.
    auto self = shared_from_this();
    auto server = SDKCore::GameServerShared();
    auto response = co_await server->Call<UnconsumedRequest, UnconsumedResponse>("/rewards/unconsumed",
                                                                                 UnconsumedRequest());
    if (!response.IsSuccessful() || response.Data->Items.empty()) co_return;
    for (auto& item : response.Data->Items) AddReward(std::move(item));
    ConsumeLoop();
}

void RewardsManager::AddReward(UserReward userReward) {
    if (userReward.Status != 0) return;
    // This one is already consumed and only its report is pending, so it is not offered again.
    if (std::find(unreportedIds.begin(), unreportedIds.end(), userReward.Id) != unreportedIds.end()) return;
    // A transaction id from the server is stored; if a later answer lacks it, the stored one is
    // put back before the host is called.
    if (userReward.TransactionId && !userReward.TransactionId->empty()) {
        rewardTransactions[userReward.Id] = *userReward.TransactionId;
        SaveTransactions();
    } else if (auto it = rewardTransactions.find(userReward.Id); it != rewardTransactions.end()) {
        userReward.TransactionId = it->second;
    }
    if (RewardReceived) RewardReceived(userReward);
}

void RewardsManager::ConsumeRewards(const UserReward& reward) { ConsumeRewards(std::vector<int64_t>{reward.Id}); }

void RewardsManager::ConsumeRewards(const std::vector<int64_t>& ids) {
    unreportedIds.insert(unreportedIds.end(), ids.begin(), ids.end());
    // Saved before sending, so a stop in between does not lose the ids.
    SaveIds();
    ConsumeLoop();
}

Vantor::Task<void> RewardsManager::ConsumeLoop() {
    // One loop at a time; a second call leaves its ids to the running one.
    if (consumeLoopActive) co_return;
    auto self = shared_from_this();
    int32_t retryCount = 0;
    consumeLoopActive = true;
    while (!unreportedIds.empty()) {
        // A copy, because unreportedIds may grow during the call and only the ids sent may be
        // removed: with 1 and 2 sent and 3 added meanwhile, 3 stays for the next pass.
        const std::vector<int64_t> idsToSend = unreportedIds;
        ConsumeCallRequest request;
        request.Ids = idsToSend;
        auto response = co_await GameServer::GameServer::LoggedCall<ConsumeCallRequest, GameServer::GameServerEmptyResponse>(
            "/rewards/consume", request);
        if (response.HttpStatusCode == 200) {
            retryCount = 0;
            Reported(idsToSend);
        } else {
            ++retryCount;
            // Failures in a row pass 10, 20, 30 and so on; a 200 starts the count again.
            co_await SDKCore::RetryCooldown(10.0f * static_cast<float>(retryCount), 180.0f);
        }
    }
    consumeLoopActive = false;
}

void RewardsManager::Reported(const std::vector<int64_t>& ids) {
    std::erase_if(unreportedIds, [&](int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
    SaveIds();
    for (int64_t id : ids) rewardTransactions.erase(id);
    SaveTransactions();
}

void RewardsManager::SaveIds() const {
    PlayerPrefsEx::SetObject(UnreportedIdsPrefsKey, unreportedIds);
    Vantor::Prefs::Save();
}

void RewardsManager::SaveTransactions() const {
    JSON::Json map = JSON::Json::object();
    for (const auto& [id, transaction] : rewardTransactions) map[std::to_string(id)] = transaction;
    PlayerPrefsEx::SetObject(RewardTransactionsPrefsKey, map);
    Vantor::Prefs::Save();
}

}  // namespace Pelvane::Rewards
