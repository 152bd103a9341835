#pragma once

#include <cstdint>

namespace Quorvik::Engine {

class ConvertUtils {
public:
    // Ceiling; with checkHundredths a fraction of at most ten thousandths counts as float noise
    // and is dropped (2.01 gives 2, 2.02 gives 3), and a negative value truncates toward zero.
    static int32_t ToIntCeil(float value, bool checkHundredths);
};

}  // namespace Quorvik::Engine
