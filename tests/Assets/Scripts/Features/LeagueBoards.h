#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Score/ScoreBoard.h"
#include "Runtime/Engine/Values/CostValue.h"

namespace LeagueTests {

struct Entry {
    std::string uid;
    int64_t score = 0;
    int64_t time = 0;  // session seconds of its last move
};

// A league board of `player` and the entries (the player among them by uid), with rewards by
// place, its time left as given (none: finished).
inline std::shared_ptr<Quorvik::Engine::ScoreTournament> Board(
    const std::string& player, const std::vector<Entry>& entries,
    std::vector<std::pair<int32_t, Quorvik::Engine::CostValue>> rewards = {},
    std::chrono::seconds left = std::chrono::seconds(0), const std::string& type = "Bronze") {
    using namespace Quorvik::Engine;
    ScoreBoard::UserList users;
    for (const Entry& entry : entries)
        users.push_back(ScoreBoardUser::New(type, std::chrono::seconds(entry.time), entry.uid, "Name " + entry.uid, "", entry.score));
    ScoreBoard::RewardList list;
    for (auto& [place, cost] : rewards) list.push_back(ScoreBoardReward::New(place, cost));
    const TimeSpan interval = std::chrono::seconds(600);
    TimeTable active(TimeSpan::zero(), interval, interval - std::chrono::duration_cast<TimeSpan>(left));
    return std::make_shared<ScoreTournament>(type, TimeSpan::zero(), active, player, std::move(users), std::move(list), true);
}

}  // namespace LeagueTests
