/*
 * Adds a walking distance, written through Store, to a record that carries a direction.
 */
#pragma once

#include <cstdint>

#include "Assets/Editor/TileElementDataBase.h"

class PedestrianData : public TileElementDirectionData<PedestrianData> {
public:
    int32_t distance = 0;

    int32_t Distance() const { return distance; }
    void SetDistance(int32_t value) { Store(distance, value); }
};
