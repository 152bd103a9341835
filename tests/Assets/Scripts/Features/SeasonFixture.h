/*
 * Builds season rows in memory for tests, without reading an asset. Goals gives a short default
 * list, Waypoints turns such a list into running totals, and Setup puts the result in a row whose
 * window is placed around the current game day. The clock is read once per Setup call, so a row
 * keeps its window when the clock moves afterwards.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/Features/SeasonsSettings.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"

namespace SeasonTests {

// addTarget is the step from the goal before, not the total to reach.
struct Goal {
    int32_t number;
    int32_t addTarget;
    MoneyType type;
    int32_t value;
    bool vehicle;
};

// Goals 10, 30 and 60: 100 coins, 2 tickets, then 300 coins with the vehicle.
inline std::vector<Goal> Goals() {
    return {{1, 10, MoneyType::Coins, 100, false}, {2, 20, MoneyType::Tickets, 2, false}, {3, 30, MoneyType::Coins, 300, true}};
}

inline std::shared_ptr<const std::vector<SeasonsSettings::ProgressWaypoint>> Waypoints(const std::vector<Goal>& goals) {
    auto list = std::make_shared<std::vector<SeasonsSettings::ProgressWaypoint>>();
    int32_t sum = 0;
    for (const Goal& goal : goals) {
        SeasonsSettings::ProgressReward row;
        row.number = goal.number;
        row.addTarget = goal.addTarget;
        row.rewardType = goal.type;
        row.rewardValue = goal.value;
        row.vehicleReward = goal.vehicle;
        // Added before the push, so a waypoint's total includes its own step: steps of 10, 20 and
        // 30 give 10, 30 and 60.
        sum += goal.addTarget;
        list->push_back({goal.number, row, sum});
    }
    return list;
}

// A season row whose window runs from `fromDays` to `toDays` days around the game clock's local
// day (whole days, local midnight), with `members` on its board.
inline std::shared_ptr<const SeasonsSettings::Setup> Setup(const std::string& identifier, int32_t members = 4, int32_t fromDays = -1,
                                                           int32_t toDays = 10, std::vector<Goal> goals = Goals()) {
    using namespace std::chrono;
    const auto today = floor<days>(Quorvik::Engine::DateGlobal::Now().Sys());
    auto setup = std::make_shared<SeasonsSettings::Setup>();
    setup->setup.identifier = identifier;
    // With the defaults -1 and 10 the window opens at yesterday's midnight and ends at the
    // midnight ten days ahead, both in seconds since the epoch.
    setup->setup.yearMonthBegin = duration_cast<seconds>((today + days(fromDays)).time_since_epoch()).count();
    setup->setup.yearMonthEnd = duration_cast<seconds>((today + days(toDays)).time_since_epoch()).count();
    setup->setup.typeVehicle = VehicleType::ChristmasCar;
    // Equal bounds leave 2 as the one possible amount.
    setup->setup.minAmountVehicle = 2;
    setup->setup.maxAmountVehicle = 2;
    setup->setup.leaderboardMembers = members;
    setup->goals = Waypoints(goals);
    return setup;
}

}  // namespace SeasonTests
