#pragma once

#include <cstdint>
#include <string>

namespace Pelvane::Analytics {

enum class GameStartType : int32_t { New = 0, Replay = 1, Continue = 2, PlayOn = 3 };

class GameStartTypeExtensions {
public:
    // "new", "replay", "continue", "play_on"; false for any other value.
    static bool ToAnalyticsString(GameStartType value, std::string& text);
};

}  // namespace Pelvane::Analytics
