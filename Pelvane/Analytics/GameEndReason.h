#pragma once

#include <cstdint>
#include <string>

namespace Pelvane::Analytics {

enum class GameEndReason : int32_t { Win = 0, Lose = 1, Abandon = 2, Discontinue = 3, Draw = 4 };

class GameEndReasonExtensions {
public:
    // The member name in lower case; false for any other value.
    static bool ToAnalyticsString(GameEndReason value, std::string& text);
};

}  // namespace Pelvane::Analytics
