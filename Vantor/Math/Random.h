#pragma once

#include <cstdint>

namespace Vantor {

// The engine's shared random generator, used on the main thread; a seed makes its draws repeat.
class Random {
public:
    static void InitState(uint32_t seed);
    // Uniform with minInclusive <= r < maxExclusive; minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Uniform with min <= r <= max.
    static float Range(float min, float max);
    static float value() { return Range(0.0f, 1.0f); }
};

}  // namespace Vantor
