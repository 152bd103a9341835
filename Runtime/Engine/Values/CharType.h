#pragma once

#include <cstdint>

namespace Quorvik::Engine {

class CharType {
public:
    // 'A' + (index mod 25): the letters A to Y; the remainder keeps the sign of the index.
    static char Alphabet(int32_t index) { return static_cast<char>('A' + index % 25); }
};

}  // namespace Quorvik::Engine
