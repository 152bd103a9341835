/*
 * Adds a move limit, written through Store, to the direction and goal of a vehicle record.
 */
#pragma once

#include <cstdint>

#include "Assets/Editor/CarDataBase.h"

class AmbulanceData : public CarDataBase {
public:
    int32_t movesLimit = 0;

    int32_t MoveLimit() const { return movesLimit; }
    void SetMoveLimit(int32_t value) { Store(movesLimit, value); }
};
