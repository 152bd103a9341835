#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

// The timed boosts of the store; saved by member name. 0 names no boost.
enum class BoostType : int32_t { CarSpeed = 1, SeasonReward = 2, NoAds = 3 };

template <>
struct Quorvik::Engine::EnumNames<BoostType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<BoostType> Members[] = {
        {BoostType::CarSpeed, "CarSpeed"}, {BoostType::SeasonReward, "SeasonReward"}, {BoostType::NoAds, "NoAds"}};
};
