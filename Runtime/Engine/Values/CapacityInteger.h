#pragma once

#include <cstdint>
#include <string>

namespace Quorvik::Engine {

// A count with its maximum (task progress, bars, race positions); 0 <= value <= max.
struct CapacityInteger {
    int32_t max = 0;
    int32_t value = 0;

    static CapacityInteger New(int32_t value, int32_t max);

    int32_t Value() const { return value; }
    int32_t Max() const { return max; }
    float Percent() const;        // value / max, 1 when max is 0
    std::string ToString() const;  // "value|max"

    friend bool operator==(const CapacityInteger&, const CapacityInteger&) = default;
};

}  // namespace Quorvik::Engine
