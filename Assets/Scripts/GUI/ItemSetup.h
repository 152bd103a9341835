#pragma once

#include <cstdint>
#include <string>

#include "Assets/Scripts/Profile/Settings/VehicleType.h"
#include "Runtime/Engine/Score/ScoreBoardUser.h"

// One row of the victory excerpt: a user row or a league divider, with its position in the whole
// excerpt (the player's row counted).
struct ItemSetup {
    int32_t index = 0;
    int32_t rank = 0;
    std::string name;
    std::string avatar;
    std::string reward;
    int64_t score = 0;
    std::string scoreFormat;
    bool isPlayer = false;
    bool isRankUp = false;
    bool isRankDown = false;
    bool isRankUpItem = false;
    bool isRankDownItem = false;
    bool isVehicle = false;
    VehicleType leagueVehicle{};

    static ItemSetup NewRankUp(int32_t index);
    static ItemSetup NewRankDown(int32_t index);
    // The score is the user's as a 32-bit value: one beyond that range is held at its bound.
    static ItemSetup NewUser(int32_t index, int32_t rank, const std::string& userName,
                             const Quorvik::Engine::ScoreBoardUser::Ref& user, const Quorvik::Engine::ScoreBoardReward::Ref& reward,
                             bool isPlayer, bool isRankUp, bool isRankDown, bool isVehicle, VehicleType vehicleType);
};
