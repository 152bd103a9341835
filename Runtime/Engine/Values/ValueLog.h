#pragma once

#include <functional>
#include <string>

#include "Vantor/Debug/Debug.h"

namespace Quorvik::Engine {

// The one log path of the engine's value, collection, grid, codec and text helpers. Dev::Launch
// sinks it into the developer log; with that log off no sink is set and nothing is written, so
// call sites test HasSink() before building any text.
class ValueLog {
public:
    using Sink = std::function<void(Vantor::LogType type, const std::string& sender, const std::string& text)>;

    static void SetSink(Sink sink);
    static bool HasSink();
    // Stand-in for the platform's debug flag: some checks only log in debug builds.
    static void SetDebug(bool debug);
    static bool Debug();

    static void Message(const std::string& sender, const std::string& text);
    static void Warning(const std::string& sender, const std::string& text);
    static void Error(const std::string& sender, const std::string& text);
};

}  // namespace Quorvik::Engine
