#pragma once

#include <string>

namespace Quorvik::Engine {

// An amount with its maximum, in single precision; only the shared Zero is ever made.
struct CapacityFloat {
    static const CapacityFloat Zero;

    float max = 0.0f;
    float value = 0.0f;

    float Value() const { return value; }
    float Max() const { return max; }
    std::string ToString() const;  // "value|max", invariant shortest floats
};

}  // namespace Quorvik::Engine
