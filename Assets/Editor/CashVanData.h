/*
 * Adds a coin balance, written through Store, to the direction and goal of a vehicle record.
 */
#pragma once

#include <cstdint>

#include "Assets/Editor/CarDataBase.h"

class CashVanData : public CarDataBase {
public:
    int32_t coinsBalance = 0;

    int32_t CoinsBalance() const { return coinsBalance; }
    void SetCoinsBalance(int32_t value) { Store(coinsBalance, value); }
};
