#pragma once

#include <string>

namespace Quorvik::Engine {

// The engine's one invariant number text, for every number it writes outside JSON: the
// shortest digits that read back to the same value, plain for decimal exponents from -5 up to
// below 7 (float) or 15 (double) digits, otherwise "1E-05" / "1E+07"; "NaN", "Infinity",
// "-Infinity".
class ValueText {
public:
    static std::string Float(float value);
    // The number with `digits` decimals ("F2" for 2), rounded from its exact binary value.
    static std::string Fixed(float value, int digits);
    static std::string Double(double value);
};

}  // namespace Quorvik::Engine
