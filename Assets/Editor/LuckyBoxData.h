#pragma once

#include <cstdint>

#include "Assets/Editor/TileElementDataBase.h"

class LuckyBoxData : public TileElementDataBase {
public:
    // 0: the box has no timer of its own.
    int32_t timer = 0;

    int32_t Timer() const { return timer; }
    void SetTimer(int32_t value) { Store(timer, value); }
};
