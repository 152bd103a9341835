#pragma once

#include "Assets/Scripts/Profile/BoostType.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Values/TimeTable.h"

// A timed boost of the store section. So far its kind and its timer: it runs while the pass is
// below the interval.
class ProfileBoost : public Quorvik::Engine::ProfileItem {
public:
    ProfileBoost() = default;
    ProfileBoost(BoostType type, Quorvik::Engine::TimeTable timer) : type(type), timer(timer) {}

    BoostType Type() const { return type; }
    Quorvik::Engine::TimeTable Timer() const { return timer; }
    bool IsActive() const { return timer.pass < timer.interval; }

protected:
    BoostType type = BoostType::CarSpeed;
    Quorvik::Engine::TimeTable timer;
};
