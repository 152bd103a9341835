#pragma once

#include <cstdint>

namespace Vantor {

// The keys the program reads (letters by their lower-case character code).
enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    A = 97,
    D = 100,
    O = 111,
    Q = 113,
    R = 114,
    S = 115,
    U = 117,
    W = 119,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    LeftShift = 304,
};

}  // namespace Vantor
