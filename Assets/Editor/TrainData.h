/*
 * A directed element record plus a carriage count, which is stored without a range check.
 */
#pragma once

#include <cstdint>

#include "Assets/Editor/TileElementDataBase.h"

class TrainData : public TileElementDirectionData<TrainData> {
public:
    int32_t carriageCount = 0;

    int32_t CarriageCount() const { return carriageCount; }
    void SetCarriageCount(int32_t value) { Store(carriageCount, value); }
};
