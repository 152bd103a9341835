/*
 * Passes log lines of three levels to one process-wide sink and drops them while none is set.
 */
#include "Runtime/Engine/Values/ValueLog.h"

#include <utility>

namespace Quorvik::Engine {

namespace {

ValueLog::Sink& SinkSlot() {
    // Built on first use, so a static initialiser elsewhere that logs finds a constructed sink.
    static ValueLog::Sink sink;
    return sink;
}

bool& DebugFlag() {
    static bool debug = false;
    return debug;
}

void Write(Vantor::LogType type, const std::string& sender, const std::string& text) {
    const ValueLog::Sink& sink = SinkSlot();
    // Calling an empty std::function throws, so this test makes logging without a sink do nothing.
    if (sink) {
        sink(type, sender, text);
    }
}

}  // namespace

void ValueLog::SetSink(Sink sink) { SinkSlot() = std::move(sink); }
bool ValueLog::HasSink() { return static_cast<bool>(SinkSlot()); }
// Write does not consult this flag; it is held for callers that ask Debug().
void ValueLog::SetDebug(bool debug) { DebugFlag() = debug; }
bool ValueLog::Debug() { return DebugFlag(); }

void ValueLog::Message(const std::string& sender, const std::string& text) { Write(Vantor::LogType::Log, sender, text); }
void ValueLog::Warning(const std::string& sender, const std::string& text) { Write(Vantor::LogType::Warning, sender, text); }
void ValueLog::Error(const std::string& sender, const std::string& text) { Write(Vantor::LogType::Error, sender, text); }

}  // namespace Quorvik::Engine
