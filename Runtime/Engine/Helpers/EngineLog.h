#pragma once

#include <string>

namespace Quorvik::Engine {

// The one place the text and preference helpers write log lines through. It forwards to the
// platform log until the developer log sink is in place; switching means changing only this.
class EngineLog {
public:
    static bool Exists();
    static void Message(const std::string& sender, const std::string& message);
    static void Warning(const std::string& sender, const std::string& message);
    static void Error(const std::string& sender, const std::string& message);
};

}  // namespace Quorvik::Engine
