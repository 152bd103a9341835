#pragma once

#include <cstdint>
#include <initializer_list>

namespace Quorvik::Engine {

// The hash forms the value types share.
class ValueHash {
public:
    // The float's bit pattern, with both zeros alike and every not-a-number alike.
    static int32_t Float(float value);
    // 1234, then hash * 42 + value for each value, in wrapping 32-bit arithmetic.
    static int32_t Custom(std::initializer_list<int32_t> values);
};

}  // namespace Quorvik::Engine
