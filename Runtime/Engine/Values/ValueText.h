#pragma once

#include <string>

namespace Quorvik::Engine {

// Invariant number texts of the value types.
class ValueText {
public:
    // The shortest text that reads back to the same float: plain digits for decimal exponents -4 to 14,
    // otherwise "1E-05" / "1E+15"; "NaN", "Infinity", "-Infinity".
    static std::string Float(float value);
    // The number with `digits` decimals ("F2" for 2), rounded from its exact binary value.
    static std::string Fixed(float value, int digits);
};

}  // namespace Quorvik::Engine
