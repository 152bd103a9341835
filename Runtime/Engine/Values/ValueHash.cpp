/*
 * Reduces floats and integer lists to 32-bit hashes.
 */
#include "Runtime/Engine/Values/ValueHash.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Quorvik::Engine {

int32_t ValueHash::Float(float value) {
    // -0.0f equals 0.0f but has another sign bit, so it is replaced before the bits are copied.
    float normal = value == 0.0f ? 0.0f : value;
    if (std::isnan(normal)) {
        normal = std::numeric_limits<float>::quiet_NaN();
    }
    int32_t bits = 0;
    std::memcpy(&bits, &normal, sizeof bits);
    return bits;
}

int32_t ValueHash::Custom(std::initializer_list<int32_t> values) {
    // Unsigned arithmetic wraps where signed overflow would be undefined. {1, 2} gives (1234 * 42
    // + 1) * 42 + 2 = 2176820.
    uint32_t hash = 1234u;
    for (int32_t value : values) {
        hash = hash * 42u + static_cast<uint32_t>(value);
    }
    return static_cast<int32_t>(hash);
}

}  // namespace Quorvik::Engine
