/*
 * Builds counts clamped to their range and derives the percentage and text from them.
 */
#include "Runtime/Engine/Values/CapacityInteger.h"

#include <algorithm>

#include "Runtime/Engine/Values/PercentValue.h"

namespace Quorvik::Engine {

CapacityInteger CapacityInteger::New(int32_t value, int32_t max) {
    CapacityInteger capacity;
    // The maximum is settled first because it bounds the value: New(7, 5) gives 5|5, New(7, -3)
    // gives 0|0.
    capacity.max = std::max(0, max);
    capacity.value = std::min(std::max(0, value), capacity.max);
    return capacity;
}

float CapacityInteger::Percent() const { return PercentValue::New(value, max).value; }

std::string CapacityInteger::ToString() const { return std::to_string(value) + "|" + std::to_string(max); }

}  // namespace Quorvik::Engine
