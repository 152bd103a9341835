/*
 * Extends the car record with two arm sizes, stored together before the single MarkDirty, so its
 * listeners read the new pair.
 */
#pragma once

#include <cstdint>

#include "Assets/Editor/CarDataBase.h"

class SchoolBusData : public CarDataBase {
public:
    int32_t leftArmSize = 0;
    int32_t rightArmSize = 0;

    int32_t LeftArmSize() const { return leftArmSize; }
    int32_t RightArmSize() const { return rightArmSize; }
    // Both arms at once, one notice.
    void SetArmSizes(int32_t left, int32_t right) {
        leftArmSize = left;
        rightArmSize = right;
        MarkDirty();
    }
};
