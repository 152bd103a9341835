/*
 * Adds a time limit in seconds, written through Store, to the direction and goal of a vehicle
 * record.
 */
#pragma once

#include <cstdint>

#include "Assets/Editor/CarDataBase.h"

class FireTruckData : public CarDataBase {
public:
    int32_t timeLimitSeconds = 0;

    int32_t TimeLimitSeconds() const { return timeLimitSeconds; }
    void SetTimeLimitSeconds(int32_t value) { Store(timeLimitSeconds, value); }
};
