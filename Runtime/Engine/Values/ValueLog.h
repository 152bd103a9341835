#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quorvik::Engine {

// The one place where the data and value classes write their log lines. Until the developer
// log sink is part of the build this forwards to a replaceable sink; with no sink installed
// logging is off and callers skip formatting, exactly as with an absent developer log.
class ValueLog {
public:
    enum class Level { Message, Warning, Error };
    using Sink = std::function<void(Level level, std::string_view sender, std::string_view text)>;

    // Installs the sink (an empty function turns logging off); returns the previous one.
    static Sink SetSink(Sink sink);
    static bool Enabled();

    static void Message(std::string_view sender, std::string_view text);
    static void Warning(std::string_view sender, std::string_view text);
    static void Error(std::string_view sender, std::string_view text);
};

}  // namespace Quorvik::Engine
